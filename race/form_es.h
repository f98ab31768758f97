#pragma once

#include "race/corsa.h"
#include "race/tema.h"

#include <QMainWindow>

#include <array>

class QAction;
class SuperficieTavola;
namespace platform {
class GraphicalButton;
class StandardButton;
} // namespace platform

// A race board: FormEs1 to FormEs5 are this one screen with their board number and theme. It
// shows the race and turns clicks into the rules; the menu items are passed on to the shell.
// The window deletes itself when it closes.
class FormEs : public QMainWindow {
    Q_OBJECT

public:
    explicit FormEs(int numeroTavola, QWidget* parent = nullptr);

    int numeroTavola() const { return numero_; }
    // Shows the board full screen and starts a new race on it: once per showing.
    void Show();

    Corsa& corsa() { return corsa_; }
    const Corsa& corsa() const { return corsa_; }

    // The controls, by their names on the board.
    platform::GraphicalButton* Command1(int i) const { return command1_.at(i); }
    platform::StandardButton* Command2() const { return command2_; }
    platform::GraphicalButton* Command3() const { return command3_; }
    platform::GraphicalButton* Dado(int i) const { return dado_.at(i); }
    SuperficieTavola* superficie() const { return superficie_; }
    QAction* MenuNuovo() const { return menuNuovo_; }
    QAction* MenuInformazioni() const { return menuInformazioni_; }
    QAction* mnuEsci() const { return mnuEsci_; }

signals:
    void nuovoRichiesto();
    void informazioniRichieste();
    void uscitaRichiesta();

private:
    void costruisciControlli();
    void costruisciMenu();
    void mostraCorsa();

    int numero_;
    Tema tema_;
    Corsa corsa_;
    SuperficieTavola* superficie_ = nullptr;
    std::array<platform::GraphicalButton*, 31> command1_{};
    std::array<platform::GraphicalButton*, 2> dado_{};
    platform::StandardButton* command2_ = nullptr;
    platform::GraphicalButton* command3_ = nullptr;
    QAction* menuNuovo_ = nullptr;
    QAction* menuInformazioni_ = nullptr;
    QAction* mnuEsci_ = nullptr;
};
