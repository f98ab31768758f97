#pragma once

#include "race/rules/stato_corsa.h"

#include <QLine>
#include <QRect>

#include <array>

// The fixed layout of a race board, in logical pixels from the top left corner of the window's
// client area (below the menu bar). Nothing moves or scales with the size of the screen.
namespace layout_tavola {

struct Casella {
    QRect riquadro;
    int tab; // position in the keyboard order
};

// Square i, 1 to 30: the path winds inwards clockwise from the start box.
const Casella& casella(int i);

QRect vittoria();    // "HO VINTO", the win button
QRect lancio();      // "Lancia i dadi", the roll button
QRect dadoSegno();   // the die that shows + or -
QRect dadoNumero();  // the die that shows the number
QRect pannello();    // the white panel the dice stand on
QRect partenza();    // the start box, top left
QRect pedinaRossa(); // the red token in the start box
QRect pedinaVerde(); // the green token in the start box

// The visible edges of the two dice cubes: the top and right faces of each.
const std::array<QLine, 10>& spigoli();
constexpr int SpessoreSpigoli = 3;

// Tab positions of the other buttons. Square 10 holds position 0 and takes the first focus.
constexpr int TabDadoSegno = 12;
constexpr int TabDadoNumero = 13;
constexpr int TabLancio = 14;
constexpr int TabVittoria = 15;

// The client area the board was designed on.
constexpr QSize AreaProgetto{9570 / 15, 6885 / 15};

// Font sizes in points, all bold Arial.
constexpr double PuntiVittoria = 15.75;
constexpr double PuntiLancio = 14.25;
constexpr double PuntiDadi = 48;

} // namespace layout_tavola
