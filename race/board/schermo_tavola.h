#pragma once

#include "race/board/tema.h"
#include "race/rules/corsa.h"
#include "services/colori.h"

#include <QMainWindow>

#include <array>

class QAction;
class SuperficieTavola;
namespace platform {
class GraphicalButton;
class SpokenNotice;
class StandardButton;
struct System;
} // namespace platform

// A player's colour: the squares, the dice and the win button take it.
constexpr Rgb colore(Giocatore g) {
    return g == Giocatore::Rosso ? colori::Rosso : colori::Verde;
}

// The screen of a race board: the path of 30 picture squares, the start box with the tokens, the
// two dice, the roll button, "HO VINTO" and the menu bar. It shows the race and turns clicks into
// the rules' operations, then plays the sounds and shows the win message that follow from what
// the rules decided. For a screen reader it says what each race, roll and move brought. The menu
// items are passed on to the shell. The five boards are this screen with their own number and
// theme. It deletes itself when it closes.
class SchermoTavola : public QMainWindow {
    Q_OBJECT

public:
    // Builds board numeroTavola (1 to 5) from its layout. The system must outlive it.
    SchermoTavola(int numeroTavola, const platform::System& sistema, QWidget* parent = nullptr);

    int numeroTavola() const { return numero_; }
    // The board has just been shown and become the program's active screen: a new race starts
    // on it. Once per showing.
    void iniziaCorsa();

    const Corsa& corsa() const { return corsa_; }

    platform::GraphicalButton* casella(int i) const { return caselle_.at(i - 1); } // 1 to 30
    platform::GraphicalButton* dadoSegno() const { return dadoSegno_; }
    platform::GraphicalButton* dadoNumero() const { return dadoNumero_; }
    platform::StandardButton* bottoneLancio() const { return bottoneLancio_; }
    platform::GraphicalButton* bottoneVittoria() const { return bottoneVittoria_; }
    SuperficieTavola* superficie() const { return superficie_; }
    // What a screen reader was last told: on which board a new race begins and whose turn it
    // begins with, the dice after a roll, where a move took the token and whose turn follows.
    platform::SpokenNotice* avviso() const { return avviso_; }
    QAction* menuNuovo() const { return menuNuovo_; }
    QAction* menuInformazioni() const { return menuInformazioni_; }
    QAction* menuEsci() const { return menuEsci_; }

signals:
    void nuovoRichiesto();
    void informazioniRichieste();
    void uscitaRichiesta();

private:
    void costruisciControlli();
    void costruisciMenu();
    void ordinaTabulazione();

    void lancia();
    void scegliCasella(int i);
    void scegliPartenza();
    void dichiaraVittoria();
    void mostraCorsa();
    void annunciaMossa();

    int numero_;
    Tema tema_;
    const platform::System& sistema_;
    Corsa corsa_;
    SuperficieTavola* superficie_ = nullptr;
    std::array<platform::GraphicalButton*, NumeroCaselle> caselle_{};
    platform::GraphicalButton* dadoSegno_ = nullptr;
    platform::GraphicalButton* dadoNumero_ = nullptr;
    platform::StandardButton* bottoneLancio_ = nullptr;
    platform::GraphicalButton* bottoneVittoria_ = nullptr;
    platform::SpokenNotice* avviso_ = nullptr;
    QAction* menuNuovo_ = nullptr;
    QAction* menuInformazioni_ = nullptr;
    QAction* menuEsci_ = nullptr;
};
