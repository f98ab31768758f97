#pragma once

#include "tests/driver/geometry_reader.h"
#include "tests/driver/x11_screen.h"

#include <optional>

namespace driver {

// The height of the board's menu bar, read off the screen; nothing while no board is there
// (or while its first frame is still being drawn). tests/e2e/lib.sh (menu_height) reads it the
// same way for the scripts:
//
// The start box is the one white area at the board's top left (no background is white). Down
// the column between its left edge and the tokens, from its top to its bottom row as the
// geometry gives them (board coordinates), the first white row of the screen lies the bar's
// height below the box's top. The X server may be caught halfway through drawing the board's
// first frame, the box's top not yet white: a reading counts once a second one, 0.2 s later,
// agrees.
std::optional<int> menuBarHeight(X11Screen& screen, const Geometry& geometry);

} // namespace driver
