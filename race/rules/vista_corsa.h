#pragma once

#include "services/colori.h"

#include <QString>

#include <array>

// What a race board shows, as the board is built from its layout. The rules read part of it
// back: the colour of the squares tells where a player stands, and the sign die tells the
// direction of a move.
struct VistaCorsa {
    // Colour of square i at index i, 1 to 30. Index 0 is square 0, which is never shown.
    std::array<Rgb, 31> coloreCasella = filled(colori::FacciaPulsante);
    bool casellaZeroVisibile = false;
    bool gettoneRossoVisibile = true;            // ShapeRossa, in the start box
    bool gettoneVerdeVisibile = true;            // ShapeVerde, in the start box
    QString dadoSegno = QStringLiteral("+");     // Dado(0): "", "+" or "-"
    QString dadoNumero = QStringLiteral("2");    // Dado(1): "" or one digit
    Rgb coloreDadi = colori::FacciaPulsante;     // both dice, in the mover's colour
    bool lancioAbilitato = true;                 // Command2
    Rgb coloreVittoria = colori::FacciaPulsante; // Command3
    Rgb sfondo = 0x00FFFF;                       // the window's background

    bool operator==(const VistaCorsa&) const = default;

private:
    static std::array<Rgb, 31> filled(Rgb c) {
        std::array<Rgb, 31> a{};
        a.fill(c);
        return a;
    }
};
