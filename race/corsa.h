#pragma once

#include "race/vista_corsa.h"

#include <QObject>

// The race on one board: where the two players stand, whose turn it is, and the rules that
// check the pupils' arithmetic. The board screen shows vista() and calls the operations on
// clicks; a click the rules refuse changes nothing at all.
class Corsa : public QObject {
    Q_OBJECT

public:
    static constexpr qint16 Vero = -1;
    static constexpr qint16 Falso = 0;

    explicit Corsa(QObject* parent = nullptr);

    // A new race: the board has just been shown.
    void NuovaPartita();
    // The roll button.
    void EseguiLancio();
    // A click on square i, 1 to 30.
    void ScegliCasella(qint16 i);
    // A click on the start box.
    void ScegliPartenza();
    // A click on the win button.
    void DichiaraVittoria();

    qint16 PosRosso() const { return posRosso_; }
    qint16 PosVerde() const { return posVerde_; }
    qint16 TurnoRosso() const { return turnoRosso_; }
    qint16 NumeroDado() const { return numeroDado_; }
    const VistaCorsa& vista() const { return vista_; }

signals:
    // The visible state has changed; the board shows it now. Raised once at the end of every
    // operation that changed something, and before the win message opens.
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
    void passaTurno() { turnoRosso_ = muoveRosso() ? Falso : Vero; }

    qint16 posRosso_ = 0;
    qint16 posVerde_ = 0;
    qint16 turnoRosso_ = Falso;
    qint16 numeroDado_ = 0;
    VistaCorsa vista_;
};
