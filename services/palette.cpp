#include "services/palette.h"

#include "platform/core/random_source.h"

namespace palette {

// Positions 6, 7 and 10 are where the two palettes differ.
const Palette ColoriAvvio = {
    12632319, // 1  #FFC0C0 light pink
    8421631,  // 2  #FF8080 salmon
    12632319, // 3  #FFC0C0 light pink
    8438015,  // 4  #FFC080 light orange
    33023,    // 5  #FF8000 orange
    16776960, // 6  #00FFFF cyan
    65535,    // 7  #FFFF00 yellow
    16576,    // 8  #C04000 dark orange
    8454016,  // 9  #80FF80 light green
    49152,    // 10 #00C000 green
    16777152, // 11 #C0FFFF pale cyan
    16776960, // 12 #00FFFF cyan
    16761024, // 13 #C0C0FF lavender
    16761087, // 14 #FFC0FF light magenta
    16761087, // 15 #FFC0FF light magenta
    14737632, // 16 #E0E0E0 light grey
    16761087, // 17 #FFC0FF light magenta
    16711935, // 18 #FF00FF magenta
};

const Palette ColoriTavola = {
    12632319, // 1  #FFC0C0 light pink
    8421631,  // 2  #FF8080 salmon
    12632319, // 3  #FFC0C0 light pink
    8438015,  // 4  #FFC080 light orange
    33023,    // 5  #FF8000 orange
    12648447, // 6  #FFFFC0 pale yellow
    12632319, // 7  #FFC0C0 light pink
    16576,    // 8  #C04000 dark orange
    8454016,  // 9  #80FF80 light green
    16761024, // 10 #C0C0FF lavender
    16777152, // 11 #C0FFFF pale cyan
    16776960, // 12 #00FFFF cyan
    16761024, // 13 #C0C0FF lavender
    16761087, // 14 #FFC0FF light magenta
    16761087, // 15 #FFC0FF light magenta
    14737632, // 16 #E0E0E0 light grey
    16761087, // 17 #FFC0FF light magenta
    16711935, // 18 #FF00FF magenta
};

int estraiPosizione(platform::RandomSource& generatore) {
    return generatore.draw(18) + 1;
}

Rgb colore(const Palette& palette, int posizione) {
    return colori::daBgr(palette.at(static_cast<std::size_t>(posizione - 1)));
}

Rgb estraiColore(platform::RandomSource& generatore, const Palette& palette) {
    return colore(palette, estraiPosizione(generatore));
}

} // namespace palette
