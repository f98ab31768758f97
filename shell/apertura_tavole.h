#pragma once

struct SistemaEFinestra;
class QWidget;
class SchermoTavola;
namespace platform {
class RandomSource;
}

// A board number drawn at random, 1 to 5: "Avvio" and "Nuovo" both draw one.
int estraiTavola(platform::RandomSource& generatore);

// Opens board n (1 to 5) and closes the screen that asked for it, if any, in that order: at
// every moment a screen of the program is open. The new board starts a fresh race, and its menu
// leads to cambiaTavola and to the information and exit questions. Its "Nuovo" does nothing
// until the screen it replaced has gone (at the event loop's next turn): a burst of queued
// clicks on "Nuovo" opens one board, as the first of them did.
SchermoTavola* apriTavola(int numeroTavola, QWidget* richiedente, const SistemaEFinestra& gioco);

// "Nuovo" on a board: another board, drawn as tavolaDopoNuovo says, and a fresh race there.
void cambiaTavola(SchermoTavola* corrente, const SistemaEFinestra& gioco);

// The board that "Nuovo" opens from board c (1 to 5) for the drawn number n (1 to 5): board n,
// or the board after c where n is c itself.
int tavolaDopoNuovo(int corrente, int estratto);
