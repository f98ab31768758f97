#pragma once

#include <QSize>

// The whiteboard mode: the whole game enlarged uniformly by Qt's own scaling, text, lines and
// pictures drawn at the screen's own pixels, so that the board's design area (its client area
// and the menu bar above it) fills the screen as far as it fits. The layout keeps its logical
// pixels: the board stays at the top left, only bigger.

// The factor by which a design area of `progetto` logical pixels fits whole on a screen of
// `schermo` pixels, as large as it can be while a window of the screen's size in logical pixels,
// as Qt rounds them, comes back to exactly the screen's pixels: no wider or taller than the
// screen, and not a pixel short of it. One side of it is a whole number of logical pixels. Above
// 1 on a larger screen, below 1 on a smaller one; 1 where either size is empty.
double fattoreLavagna(QSize schermo, QSize progetto);

// Before the program's application is made: measures the primary screen and the height of the
// board's menu bar with an application of its own, gone when this returns, and sets
// QT_SCALE_FACTOR to the factor for the application that follows, in place of any the user set.
// The screen is measured whole, not less its panels: the game's window covers it. On a desktop
// scaled to 200 % the factor set is half the one that fills the screen: Qt multiplies the two.
// The factor stays for the whole run, whatever the screen does later: Qt changes the scale of a
// running program only through its private interfaces, which would tie the program to the one
// Qt release it was built against.
void ingrandisciPerLaLavagna(int argc, char** argv);
