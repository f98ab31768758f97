#pragma once

#include "services/colori.h"

#include <QString>

#include <array>

// The path has squares 1 to 30; a player past 30 can claim the win.
constexpr int NumeroCaselle = 30;

enum class Giocatore { Rosso, Verde };

constexpr Giocatore avversario(Giocatore g) {
    return g == Giocatore::Rosso ? Giocatore::Verde : Giocatore::Rosso;
}

// A player's colour: the squares, the dice and the win button take it.
constexpr Rgb colore(Giocatore g) {
    return g == Giocatore::Rosso ? colori::Rosso : colori::Verde;
}

// What a race board shows, as the board is built from its layout. The rules read part of it
// back: the colour of the squares tells where a player stands, and the sign die tells the
// direction of a move.
struct VistaCorsa {
    // Colour of square i at index i, 1 to 30 (index 0 is not a square).
    std::array<Rgb, NumeroCaselle + 1> coloreCasella = filled(colori::FacciaPulsante);
    bool pedinaRossaInPartenza = true;
    bool pedinaVerdeInPartenza = true;
    QString dadoSegno = QStringLiteral("+");  // "", "+" or "-"
    QString dadoNumero = QStringLiteral("2"); // "" or one digit
    Rgb coloreDadi = colori::FacciaPulsante;  // both dice, in the colour of the player to move
    bool lancioAbilitato = true;              // the roll button
    Rgb coloreBottoneVittoria = colori::FacciaPulsante; // "HO VINTO", the winner's after a win
    Rgb sfondo = 0x00FFFF;                              // the window's background

    bool pedinaInPartenza(Giocatore g) const {
        return g == Giocatore::Rosso ? pedinaRossaInPartenza : pedinaVerdeInPartenza;
    }

    bool operator==(const VistaCorsa&) const = default;

private:
    static std::array<Rgb, NumeroCaselle + 1> filled(Rgb c) {
        std::array<Rgb, NumeroCaselle + 1> a{};
        a.fill(c);
        return a;
    }
};
