#pragma once

#include <QLine>
#include <QRect>

#include <array>

// The fixed layout of a race board, in logical pixels from the top left corner of the window's
// client area (below the menu bar). Nothing moves or scales with the size of the screen.
namespace layout_tavola {

struct Casella {
    QRect rect;
    int tab; // position in the keyboard order
};

// Squares 0 to 30, in path order: the path winds inwards clockwise from the start box.
const std::array<Casella, 31>& caselle();

QRect vittoria();     // Command3, the win button
QRect lancio();       // Command2, the roll button
QRect dado(int i);    // Dado(0) the sign die, Dado(1) the number die
QRect pannello();     // Label1, the dice panel
QRect partenza();     // Label2, the start box
QRect gettoneRosso(); // ShapeRossa
QRect gettoneVerde(); // ShapeVerde

// The visible edges of the two dice cubes, Line3 to Line12.
const std::array<QLine, 10>& spigoli();
constexpr int SpessoreSpigoli = 3;

// Tab positions of the other buttons (labels take no focus).
constexpr int TabDado0 = 12;
constexpr int TabDado1 = 13;
constexpr int TabLancio = 14;
constexpr int TabVittoria = 15;

// The client area the board was designed on.
constexpr QSize AreaProgetto{9570 / 15, 6885 / 15};

// Font sizes in points, all bold Arial.
constexpr double PuntiVittoria = 15.75;
constexpr double PuntiLancio = 14.25;
constexpr double PuntiDadi = 48;

} // namespace layout_tavola
