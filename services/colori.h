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
// The window's background as a board is built, until the first race draws one.
constexpr Rgb SfondoIniziale = 0x00FFFF;

} // namespace colori
