#pragma once

#include <QPixmap>
#include <QString>

// The pictures of one board: ten of them, square n showing the same picture as squares n + 10
// and n + 20.
class Tema {
public:
    // Board number 1 to 5: animals, road signs, tools, food, Halloween.
    explicit Tema(int numeroTavola);

    // The resource folder of the board's pictures.
    const QString& cartella() const { return cartella_; }
    // The picture of square i, 1 to 30. Decoded once for the whole program.
    QPixmap immagine(int casella) const;
    // Resource path of the picture of square i.
    QString percorso(int casella) const;

private:
    int numero_;
    QString cartella_;
};

// Number of boards, and so of themes.
constexpr int NumeroTavole = 5;

// The window icon of every board, and the die picture of the start screen and the program.
QPixmap immagineSmiley();
QPixmap immagineDado();
