#pragma once

#include "race/rules/stato_corsa.h"

#include <optional>

namespace platform {
class RandomSource;
}

// What an operation of the race did.
enum class Esito {
    Rifiutata, // its guard failed: nothing changed at all
    Accettata, // the race moved on: a new race, a roll, a move click or a pass
};

// The race on one board: where the two players stand, whose turn it is, and the rules that
// check the pupils' arithmetic. The operations only decide: the board screen draws stato()
// after each one, and plays the sounds and shows the win message itself. A race is a plain
// value: a copy is a snapshot of it, and two races compare equal when they are in the same
// state. It draws from a generator that must outlive it.
class Corsa {
public:
    explicit Corsa(platform::RandomSource& generatore) : generatore_(&generatore) {}

    // A new race: the board has just been shown. Draws the background's palette row, then the
    // first player.
    Esito NuovaPartita();
    // The roll: refused unless puoLanciare(). Draws the number, then the sign.
    Esito EseguiLancio();
    // A click on square i, 1 to 30: accepted when i is the position of the player to move.
    Esito ScegliCasella(int i);
    // A click on the start box: accepted when the player to move stands at 0.
    Esito ScegliPartenza();
    // A click on the win button: accepted when the player to move is past square 30, who is
    // then the winner. The claim can be made again.
    std::optional<Giocatore> DichiaraVittoria();

    // A roll is allowed from a new race or a move click until the next roll.
    bool puoLanciare() const { return stato_.lancioAbilitato; }

    // Positions: 0 in the start box, 1 to 30 on that square, 31 to 35 past the last square.
    int PosRosso() const { return stato_.rosso.posizione; }
    int PosVerde() const { return stato_.verde.posizione; }
    int posizione(Giocatore g) const { return stato_.giocatore(g).posizione; }
    // The player to move.
    Giocatore turno() const { return stato_.turno; }
    // The number of the last roll, after the start rule (0 to 5).
    int NumeroDado() const { return stato_.numeroLancio; }
    const StatoCorsa& stato() const { return stato_; }

    bool operator==(const Corsa&) const = default;

private:
    StatoGiocatore& diTurno() { return stato_.giocatore(stato_.turno); }

    void preparaDadi();
    Esito finisciMossa();

    platform::RandomSource* generatore_;
    StatoCorsa stato_;
};
