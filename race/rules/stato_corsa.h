#pragma once

#include <array>
#include <optional>

// The path has squares 1 to 30; a player past 30 can claim the win.
constexpr int NumeroCaselle = 30;
// A new race draws its background as a row, 1 to 18, of the boards' palette.
constexpr int RigheSfondo = 18;

enum class Giocatore { Rosso, Verde };

constexpr Giocatore avversario(Giocatore g) {
    return g == Giocatore::Rosso ? Giocatore::Verde : Giocatore::Rosso;
}

// The face of the sign die.
enum class Segno { Vuoto, Piu, Meno };

// The two dice: the sign, and the number (none when the die is blank).
struct Dadi {
    Segno segno = Segno::Vuoto;
    std::optional<int> numero;

    bool vuoti() const { return segno == Segno::Vuoto && !numero; }
    bool operator==(const Dadi&) const = default;
};

// One player in a race.
struct StatoGiocatore {
    // 0 in the start box, 1 to 30 on that square, 31 to 35 past the last square.
    int posizione = 0;
    // The square in the player's colour: where the last move click put the token, until the
    // player moves again, goes back to the start box or wins.
    std::optional<int> casella;
    // The token shown in the start box: from a new race until the first move click on a
    // square, and again after a click on the start box.
    bool inPartenza = true;

    bool operator==(const StatoGiocatore&) const = default;
};

// Everything a race is, as plain values; the board screen draws its colours and captions from
// them.
struct StatoCorsa {
    // The background's row of the boards' palette; none until the first race, while the board
    // still shows itself as it is built.
    std::optional<int> rigaSfondo;
    StatoGiocatore rosso;
    StatoGiocatore verde;
    Giocatore turno = Giocatore::Verde; // the player to move
    // Until the first race, the faces the dice are built with.
    Dadi dadi{Segno::Piu, 2};
    // The number of the last roll, after the start rule (0 to 5); the number die shows 0
    // instead when the move is undone.
    int numeroLancio = 0;
    // A roll is allowed from a new race or a move click until the next roll.
    bool lancioAbilitato = true;
    // The player whose claim was accepted, until the next race.
    std::optional<Giocatore> vincitore;

    StatoGiocatore& giocatore(Giocatore g) { return g == Giocatore::Rosso ? rosso : verde; }
    const StatoGiocatore& giocatore(Giocatore g) const {
        return g == Giocatore::Rosso ? rosso : verde;
    }

    bool operator==(const StatoCorsa&) const = default;
};
