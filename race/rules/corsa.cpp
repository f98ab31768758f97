#include "race/rules/corsa.h"

#include "platform/core/random_source.h"
#include "services/palette.h"

Esito Corsa::NuovaPartita() {
    for (int i = 1; i <= NumeroCaselle; ++i) {
        vista_.coloreCasella[i] = colori::Grigio;
    }
    vista_.coloreBottoneVittoria = colori::Grigio;
    vista_.pedinaRossaInPartenza = true;
    vista_.pedinaVerdeInPartenza = true;
    estraiSfondo(); // the palette draw comes before the first-player draw
    posRosso_ = 0;
    posVerde_ = 0;
    turno_ = generatore_->draw(2) == 1 ? Giocatore::Rosso : Giocatore::Verde;
    preparaDadi();
    return Esito::Accettata;
}

void Corsa::estraiSfondo() {
    vista_.sfondo = palette::estraiColore(*generatore_, palette::ColoriTavola);
}

// Blank dice in the colour of the player to move.
void Corsa::preparaDadi() {
    vista_.dadoSegno.clear();
    vista_.dadoNumero.clear();
    vista_.coloreDadi = colore(turno_);
}

Esito Corsa::EseguiLancio() {
    // Two rolls in a row are impossible: after a roll only a move click allows the next.
    if (!puoLanciare()) {
        return Esito::Rifiutata;
    }
    int& pos = posizioneDiTurno();

    numeroDado_ = generatore_->draw(6);
    // From the start box a 0 counts as 3, so nobody is stuck there.
    if (pos == 0 && numeroDado_ == 0) {
        numeroDado_ = 3;
    }
    vista_.dadoNumero = QString::number(numeroDado_);

    // Both draws are made even when the sign is forced: + whenever the number exceeds the
    // position, so a position never falls below 0.
    const int segno = generatore_->draw(3);
    vista_.dadoSegno = QStringLiteral("+");
    if (segno == 1 && numeroDado_ <= pos) {
        vista_.dadoSegno = QStringLiteral("-");
    }

    const int prima = pos;
    pos = vista_.dadoSegno == QLatin1String("+") ? pos + numeroDado_ : pos - numeroDado_;
    // Two tokens never share a square: the move is undone and the die shows 0.
    if (pos == posizione(avversario(turno_))) {
        pos = prima;
        vista_.dadoNumero = QStringLiteral("0");
    }
    vista_.lancioAbilitato = false;
    return Esito::Accettata;
}

void Corsa::liberaCaselleDiTurno() {
    const Rgb mio = colore(turno_);
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (vista_.coloreCasella[i] == mio) {
            vista_.coloreCasella[i] = colori::Grigio;
        }
    }
}

// The end of every move click: the next roll is allowed, and the dice wait for the other player.
Esito Corsa::finisciMossa() {
    vista_.lancioAbilitato = true;
    turno_ = avversario(turno_);
    preparaDadi();
    return Esito::Accettata;
}

Esito Corsa::ScegliCasella(int i) {
    if (i != posizioneDiTurno() || i < 1 || i > NumeroCaselle) {
        return Esito::Rifiutata;
    }
    // Clearing comes before painting, so the mover's own square ends up in the mover's colour.
    liberaCaselleDiTurno();
    pedinaDiTurnoInPartenza() = false;
    vista_.coloreCasella[i] = colore(turno_);
    return finisciMossa();
}

Esito Corsa::ScegliPartenza() {
    if (posizioneDiTurno() != 0) {
        return Esito::Rifiutata;
    }
    liberaCaselleDiTurno();
    pedinaDiTurnoInPartenza() = true;
    return finisciMossa();
}

std::optional<Giocatore> Corsa::DichiaraVittoria() {
    if (posizioneDiTurno() <= NumeroCaselle) {
        return std::nullopt;
    }
    liberaCaselleDiTurno();
    vista_.coloreBottoneVittoria = colore(turno_);
    return turno_;
}
