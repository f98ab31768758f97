/*
 * Scans one column of the screen for its first white pixel, twice with a pause between, and
 * accepts the result only if both scans agree.
 */
#include "tests/driver/menu_bar.h"

#include <chrono>
#include <thread>

namespace driver {

namespace {

std::optional<int> firstWhiteRow(X11Screen& screen, const Geometry& g) {
    const Rect box = g.rect("PARTENZA");
    // Halfway between the box's edge and the red token: edges at 10 and 30 give column 20.
    const int column = box.x + (g["PEDINA_ROSSA_X"] - box.x) / 2;
    for (int y = box.y; y < box.y + box.h; ++y) {
        if (screen.pixel({column, y}) == 0xFFFFFF) {
            return y - box.y;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> menuBarHeight(X11Screen& screen, const Geometry& geometry) {
    const auto first = firstWhiteRow(screen, geometry);
    if (!first) {
        return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return firstWhiteRow(screen, geometry) == first ? first : std::nullopt;
}

} // namespace driver
