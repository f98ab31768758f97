#include "services/palette.h"

#include "platform/core/random_source.h"

namespace palette {

// Positions 6, 7 and 10 are where the two palettes differ.
const Palette ColoriAvvio = {
    0xFFC0C0, // 1  light pink
    0xFF8080, // 2  salmon
    0xFFC0C0, // 3  light pink
    0xFFC080, // 4  light orange
    0xFF8000, // 5  orange
    0x00FFFF, // 6  cyan
    0xFFFF00, // 7  yellow
    0xC04000, // 8  dark orange
    0x80FF80, // 9  light green
    0x00C000, // 10 green
    0xC0FFFF, // 11 pale cyan
    0x00FFFF, // 12 cyan
    0xC0C0FF, // 13 lavender
    0xFFC0FF, // 14 light magenta
    0xFFC0FF, // 15 light magenta
    0xE0E0E0, // 16 light grey
    0xFFC0FF, // 17 light magenta
    0xFF00FF, // 18 magenta
};

const Palette ColoriTavola = {
    0xFFC0C0, // 1  light pink
    0xFF8080, // 2  salmon
    0xFFC0C0, // 3  light pink
    0xFFC080, // 4  light orange
    0xFF8000, // 5  orange
    0xFFFFC0, // 6  pale yellow
    0xFFC0C0, // 7  light pink
    0xC04000, // 8  dark orange
    0x80FF80, // 9  light green
    0xC0C0FF, // 10 lavender
    0xC0FFFF, // 11 pale cyan
    0x00FFFF, // 12 cyan
    0xC0C0FF, // 13 lavender
    0xFFC0FF, // 14 light magenta
    0xFFC0FF, // 15 light magenta
    0xE0E0E0, // 16 light grey
    0xFFC0FF, // 17 light magenta
    0xFF00FF, // 18 magenta
};

int estraiPosizione(platform::RandomSource& generatore) {
    return generatore.draw(static_cast<int>(ColoriTavola.size())) + 1;
}

Rgb colore(const Palette& palette, int posizione) {
    return palette.at(static_cast<std::size_t>(posizione - 1));
}

Rgb estraiColore(platform::RandomSource& generatore, const Palette& palette) {
    return colore(palette, estraiPosizione(generatore));
}

} // namespace palette
