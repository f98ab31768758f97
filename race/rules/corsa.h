#pragma once

#include "race/rules/vista_corsa.h"

#include <QObject>

namespace platform {
struct Services;
}

// What an operation of the race did.
enum class Esito {
    Rifiutata, // its guard failed: nothing changed at all
    Accettata, // the race moved on: a new race, a roll, a move click or a pass
    Vinta,     // a win claim: the winner's message was shown and closed
};

// The race on one board: where the two players stand, whose turn it is, and the rules that
// check the pupils' arithmetic. The board screen shows vista() and calls the operations on
// clicks. The race draws from the services' generator, shows the win message in their message
// box and plays its sounds through them; they must outlive the race.
class Corsa : public QObject {
    Q_OBJECT

public:
    static constexpr qint16 Vero = -1;
    static constexpr qint16 Falso = 0;

    explicit Corsa(const platform::Services& servizi, QObject* parent = nullptr);

    // A new race: the board has just been shown. Draws the background, then the first mover.
    Esito NuovaPartita();
    // The roll: refused unless the roll is allowed (from a new race or a move click until the
    // next roll). Plays the dice sound, then draws the number and the sign.
    Esito EseguiLancio();
    // A click on square i, 1 to 30: accepted when i is the mover's position.
    Esito ScegliCasella(qint16 i);
    // A click on the start box: accepted when the mover's position is 0.
    Esito ScegliPartenza();
    // A click on the win button: accepted when the mover is past square 30.
    Esito DichiaraVittoria();

    qint16 PosRosso() const { return posRosso_; }
    qint16 PosVerde() const { return posVerde_; }
    qint16 TurnoRosso() const { return turnoRosso_; }
    qint16 NumeroDado() const { return numeroDado_; }
    const VistaCorsa& vista() const { return vista_; }

signals:
    // The visible state has changed; the board shows it now. Raised once by every operation
    // that changed something, and before the win message opens.
    void cambiata();

private:
    bool muoveRosso() const { return turnoRosso_ != Falso; }
    qint16& posizioneMover() { return muoveRosso() ? posRosso_ : posVerde_; }
    qint16 posizioneAltro() const { return muoveRosso() ? posVerde_ : posRosso_; }
    Rgb coloreMover() const { return muoveRosso() ? colori::Rosso : colori::Verde; }
    bool& gettoneMover() {
        return muoveRosso() ? vista_.gettoneRossoVisibile : vista_.gettoneVerdeVisibile;
    }

    void QualeColore();
    void CaricaColori();
    void pulisciCaselleMover();
    Esito finisciMossa();
    void passaTurno() { turnoRosso_ = muoveRosso() ? Falso : Vero; }

    const platform::Services& servizi_;
    qint16 posRosso_ = 0;
    qint16 posVerde_ = 0;
    qint16 turnoRosso_ = Falso;
    qint16 numeroDado_ = 0;
    VistaCorsa vista_;
};
