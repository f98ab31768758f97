#pragma once

#include <cstdint>

// A colour as a 24-bit RGB value, 0xRRGGBB.
using Rgb = std::uint32_t;

namespace colori {

constexpr Rgb Rosso = 0xFF0000;  // the red player
constexpr Rgb Verde = 0x00C000;  // the green player
constexpr Rgb Grigio = 0xE0E0E0; // a free square; the win button before a win
// The face of a button as a screen is built, until the first race paints it.
constexpr Rgb FacciaPulsante = 0xF0F0F0;

// A colour written the other way round, as the palettes keep it: red in the low byte, green in
// the second, blue in the third (#FFC080 is 8438015).
constexpr Rgb daBgr(std::uint32_t stored) {
    return ((stored & 0xFF) << 16) | (stored & 0xFF00) | ((stored >> 16) & 0xFF);
}

} // namespace colori
