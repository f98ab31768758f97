#include "race/rules/corsa.h"

#include "platform/core/services.h"
#include "services/modulo_colori_suoni.h"
#include "services/palette.h"

namespace {
constexpr qint16 UltimaCasella = 30;
const QString Titolo = QStringLiteral("Trevalo");
} // namespace

Corsa::Corsa(const platform::Services& servizi, QObject* parent)
    : QObject(parent), servizi_(servizi) {}

Esito Corsa::NuovaPartita() {
    for (int i = 1; i <= UltimaCasella; ++i) {
        vista_.coloreCasella[i] = colori::Grigio;
    }
    vista_.coloreVittoria = colori::Grigio;
    vista_.casellaZeroVisibile = false;
    vista_.gettoneRossoVisibile = true;
    vista_.gettoneVerdeVisibile = true;
    CaricaColori(); // the palette draw comes before the first-mover draw
    posRosso_ = 0;
    posVerde_ = 0;
    turnoRosso_ = servizi_.random.Estrai(2) == 1 ? Vero : Falso;
    QualeColore();
    emit cambiata();
    return Esito::Accettata;
}

void Corsa::CaricaColori() {
    vista_.sfondo = palette::estraiColore(servizi_.random, palette::ColoriEs);
}

// Blank dice in the colour of the player to move.
void Corsa::QualeColore() {
    vista_.dadoSegno.clear();
    vista_.dadoNumero.clear();
    vista_.coloreDadi = coloreMover();
}

Esito Corsa::EseguiLancio() {
    // Two rolls in a row are impossible: after a roll only a move click allows the next.
    if (!vista_.lancioAbilitato) {
        return Esito::Rifiutata;
    }
    ModuloColoriSuoni::SuonoDado(servizi_);
    qint16& pos = posizioneMover();

    numeroDado_ = static_cast<qint16>(servizi_.random.Estrai(6));
    // From the start box a 0 counts as 3, so nobody is stuck there.
    if (pos == 0 && numeroDado_ == 0) {
        numeroDado_ = 3;
    }
    vista_.dadoNumero = QString::number(numeroDado_);

    // Both draws are made even when the sign is forced: + whenever the number exceeds the
    // position, so a position never falls below 0.
    const int segno = servizi_.random.Estrai(3);
    vista_.dadoSegno = QStringLiteral("+");
    if (segno == 1 && numeroDado_ <= pos) {
        vista_.dadoSegno = QStringLiteral("-");
    }

    const qint16 prima = pos;
    pos = static_cast<qint16>(vista_.dadoSegno == QLatin1String("+") ? pos + numeroDado_
                                                                     : pos - numeroDado_);
    // Two tokens never share a square: the move is undone and the die shows 0.
    if (pos == posizioneAltro()) {
        pos = prima;
        vista_.dadoNumero = QStringLiteral("0");
    }
    vista_.lancioAbilitato = false;
    emit cambiata();
    return Esito::Accettata;
}

void Corsa::pulisciCaselleMover() {
    const Rgb mio = coloreMover();
    for (int i = 1; i <= UltimaCasella; ++i) {
        if (vista_.coloreCasella[i] == mio) {
            vista_.coloreCasella[i] = colori::Grigio;
        }
    }
}

// The end of every move click: the next roll is allowed, and the dice wait for the other player.
Esito Corsa::finisciMossa() {
    vista_.lancioAbilitato = true;
    passaTurno();
    QualeColore();
    emit cambiata();
    return Esito::Accettata;
}

Esito Corsa::ScegliCasella(qint16 i) {
    if (i != posizioneMover() || i < 1 || i > UltimaCasella) {
        return Esito::Rifiutata;
    }
    // Clearing comes before painting, so the mover's own square ends up in the mover's colour.
    pulisciCaselleMover();
    gettoneMover() = false;
    vista_.coloreCasella[i] = coloreMover();
    return finisciMossa();
}

Esito Corsa::ScegliPartenza() {
    if (posizioneMover() != 0) {
        return Esito::Rifiutata;
    }
    pulisciCaselleMover();
    gettoneMover() = true;
    return finisciMossa();
}

Esito Corsa::DichiaraVittoria() {
    if (posizioneMover() <= UltimaCasella) {
        return Esito::Rifiutata;
    }
    pulisciCaselleMover();
    vista_.coloreVittoria = coloreMover();
    emit cambiata(); // the winner's colour is on screen while the message is open
    servizi_.messageBox.show(muoveRosso() ? QStringLiteral("IL ROSSO HA VINTO")
                                          : QStringLiteral("IL VERDE HA VINTO"),
                             platform::MsgFlags::OkOnly | platform::MsgFlags::Exclamation, Titolo);
    ModuloColoriSuoni::SuonoVittoria(servizi_);
    return Esito::Vinta;
}
