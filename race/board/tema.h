#pragma once

#include "platform/widgets/picture.h"

#include <QIcon>
#include <QString>

// The pictures of one board: ten of them, square n showing the same picture as squares n + 10
// and n + 20. Each is a 32 x 32 icon, with the same drawing rendered larger for denser screens.
class Tema {
public:
    // Board number 1 to 5: animals, road signs, tools, food, Halloween.
    explicit Tema(int numeroTavola);

    // The picture of square i, 1 to 30.
    platform::Picture immagine(int casella) const;
    // Resource path of the 32 x 32 picture of square i.
    QString percorso(int casella) const;
    // What the picture of square i shows, in a word or two: "cane", "semaforo".
    QString nome(int casella) const;
    // The board by its pictures, as a pupil would say it: "tavola degli animali".
    QString nomeTavola() const;

private:
    int numero_;
    QString cartella_;
};

// Number of boards, and so of themes.
constexpr int NumeroTavole = 5;

// The window icon of every board, and the die picture of the start screen and the program.
platform::Picture immagineSmiley();
platform::Picture immagineDado();

// A picture as a window's icon: at 32 x 32 and at twice that, for denser screens.
QIcon iconaFinestra(const platform::Picture& immagine);
