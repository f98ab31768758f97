#pragma once

#include "services/colori.h"

namespace platform {
class RandomSource;
}

#include <array>

// The background palettes: 18 light and bright colours each, at positions 1 to 18. A colour
// standing at several positions is drawn more often.
namespace palette {

using Palette = std::array<Rgb, 18>;

// The start screen.
extern const Palette ColoriAvvio;
// The five race boards.
extern const Palette ColoriTavola;

// A position from 1 to 18, drawn from the generator.
int estraiPosizione(platform::RandomSource& generatore);

// The colour at position p (1 to 18) of a palette.
Rgb colore(const Palette& palette, int posizione);

// One draw from the shared generator: the colour of a new background.
Rgb estraiColore(platform::RandomSource& generatore, const Palette& palette);

} // namespace palette
