#include "race/board/layout_tavola.h"

#include "race/board/twips.h"

namespace layout_tavola {

using twips::rettangolo;

namespace {
constexpr int Lato = 855; // every square and die is 855 x 855 twips

constexpr Casella quadrato(int sinistra, int alto, int tab) {
    return {rettangolo(sinistra, alto, Lato, Lato), tab};
}
} // namespace

const Casella& casella(int i) {
    static const std::array<Casella, NumeroCaselle> c = {
        // top row, to the right
        quadrato(1560, 360, 1),
        quadrato(2400, 360, 2),
        quadrato(3240, 360, 3),
        quadrato(4080, 360, 4),
        quadrato(4920, 360, 5),
        quadrato(5760, 360, 6),
        quadrato(6600, 360, 7),
        quadrato(7440, 360, 8),
        quadrato(8280, 360, 10),
        // right column, down; square 12 covers the lowest 135 twips of square 11
        quadrato(8280, 1200, 0),
        quadrato(8280, 2040, 17),
        quadrato(8280, 2760, 18),
        quadrato(8280, 3600, 19),
        quadrato(8280, 4440, 20),
        quadrato(8280, 5280, 21),
        // bottom row, to the left
        quadrato(7440, 5280, 22),
        quadrato(6600, 5280, 23),
        quadrato(5760, 5280, 24),
        quadrato(4920, 5280, 25),
        quadrato(4080, 5280, 26),
        quadrato(3240, 5280, 27),
        quadrato(2400, 5280, 28),
        quadrato(1560, 5280, 29),
        quadrato(720, 5280, 30),
        // left column, up
        quadrato(720, 4440, 31),
        quadrato(720, 3600, 32),
        quadrato(720, 2760, 33),
        quadrato(720, 1920, 34),
        // inner row, to the right, ending at the win button
        quadrato(1560, 1920, 35),
        quadrato(2400, 1920, 36),
    };
    return c.at(static_cast<std::size_t>(i - 1));
}

QRect vittoria() {
    return rettangolo(3480, 1920, 1695, 855);
}
QRect lancio() {
    return rettangolo(6840, 3720, 1095, 1095);
}
QRect dadoSegno() {
    return rettangolo(3360, 3840, Lato, Lato);
}
QRect dadoNumero() {
    return rettangolo(5160, 3840, Lato, Lato);
}
QRect pannello() {
    return rettangolo(3000, 3360, 3735, 1695);
}
QRect partenza() {
    return rettangolo(360, 240, 1095, 1095);
}
QRect pedinaRossa() {
    return rettangolo(480, 360, 735, 375);
}
QRect pedinaVerde() {
    return rettangolo(480, 840, 735, 375);
}

const std::array<QLine, 10>& spigoli() {
    // Each cube's back face is shifted 240 twips right and up; the number die's edges are the
    // sign die's moved 1800 twips to the right.
    static const std::array<QLine, 10> s = {
        twips::linea(3600, 3600, 3360, 3840), twips::linea(4440, 3600, 3600, 3600),
        twips::linea(4440, 3600, 4200, 3840), twips::linea(4200, 4680, 4440, 4440),
        twips::linea(4440, 3600, 4440, 4440), twips::linea(5400, 3600, 5160, 3840),
        twips::linea(6240, 3600, 5400, 3600), twips::linea(6240, 3600, 6000, 3840),
        twips::linea(6000, 4680, 6240, 4440), twips::linea(6240, 3600, 6240, 4440),
    };
    return s;
}

} // namespace layout_tavola
