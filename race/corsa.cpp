#include "race/corsa.h"

#include "platform/message_box.h"
#include "platform/random_source.h"
#include "services/modulo_colori_suoni.h"
#include "services/palette.h"

namespace {
constexpr qint16 UltimaCasella = 30;
const QString Titolo = QStringLiteral("Trevalo");
} // namespace

Corsa::Corsa(QObject* parent) : QObject(parent) {}

void Corsa::NuovaPartita() {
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
    turnoRosso_ = Estrai(2) == 1 ? Vero : Falso;
    QualeColore();
    emit cambiata();
}

void Corsa::CaricaColori() {
    vista_.sfondo = palette::estraiColore(palette::ColoriEs);
}

// Blank dice in the colour of the player to move.
void Corsa::QualeColore() {
    vista_.dadoSegno.clear();
    vista_.dadoNumero.clear();
    vista_.coloreDadi = coloreMover();
}

void Corsa::EseguiLancio() {
    ModuloColoriSuoni::SuonoDado();
    qint16& pos = posizioneMover();

    numeroDado_ = static_cast<qint16>(Estrai(6));
    // From the start box a 0 counts as 3, so nobody is stuck there.
    if (pos == 0 && numeroDado_ == 0) {
        numeroDado_ = 3;
    }
    vista_.dadoNumero = QString::number(numeroDado_);

    // Both draws are made even when the sign is forced: + whenever the number exceeds the
    // position, so a position never falls below 0.
    const int segno = Estrai(3);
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
}

void Corsa::pulisciCaselleMover() {
    const Rgb mio = coloreMover();
    for (int i = 1; i <= UltimaCasella; ++i) {
        if (vista_.coloreCasella[i] == mio) {
            vista_.coloreCasella[i] = colori::Grigio;
        }
    }
}

void Corsa::ScegliCasella(qint16 i) {
    if (i != posizioneMover() || i < 1 || i > UltimaCasella) {
        return;
    }
    // Clearing comes before painting, so the mover's own square ends up in the mover's colour.
    pulisciCaselleMover();
    gettoneMover() = false;
    vista_.coloreCasella[i] = coloreMover();
    vista_.lancioAbilitato = true;
    passaTurno();
    QualeColore();
    emit cambiata();
}

void Corsa::ScegliPartenza() {
    if (posizioneMover() != 0) {
        return;
    }
    pulisciCaselleMover();
    gettoneMover() = true;
    vista_.lancioAbilitato = true;
    passaTurno();
    QualeColore();
    emit cambiata();
}

void Corsa::DichiaraVittoria() {
    if (posizioneMover() <= UltimaCasella) {
        return;
    }
    pulisciCaselleMover();
    vista_.coloreVittoria = coloreMover();
    emit cambiata(); // the winner's colour is on screen while the message is open
    platform::messageBox().show(
        muoveRosso() ? QStringLiteral("IL ROSSO HA VINTO") : QStringLiteral("IL VERDE HA VINTO"),
        platform::MsgFlags::OkOnly | platform::MsgFlags::Exclamation, Titolo);
    ModuloColoriSuoni::SuonoVittoria();
}
