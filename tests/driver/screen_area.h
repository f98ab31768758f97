#pragma once

// Points and rectangles of the screen, in pixels, as the outside drivers use them.
namespace driver {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect below(int dy) const { return {x, y + dy, w, h}; } // moved down, past a menu bar
};

} // namespace driver
