#pragma once

#include "race/board/tema.h"
#include "race/rules/corsa.h"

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
// The screen deletes itself when it closes.
class FormEs : public QMainWindow {
    Q_OBJECT

public:
    // Loads the board from its layout. Its race uses the services, which must outlive it.
    FormEs(int numeroTavola, const platform::Services& servizi, QWidget* parent = nullptr);

    int numeroTavola() const { return numero_; }
    // The board has just been shown and become the program's active screen: a new race starts
    // on it. Once per showing.
    void Activate();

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
