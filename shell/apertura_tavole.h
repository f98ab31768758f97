#pragma once

struct Contesto;
class QWidget;
class FormEs;

// Opens board n (1 to 5) and closes the screen that asked for it, if any, in that order: at
// every moment a screen of the program is open. The new board starts a fresh race.
FormEs* ApriTavola(int numeroTavola, QWidget* richiedente, const Contesto& contesto);

// "Nuovo" on a board: another board drawn by the board's own table, and a fresh race there.
void Nuovo(FormEs* corrente, const Contesto& contesto);

// The board that "Nuovo" opens from board c (1 to 5) for the drawn number n (1 to 5): board n,
// or the board after c where n is c itself.
int TavolaDaAprire(int corrente, int estratto);
