#pragma once

#include "tests/driver/screen_area.h"

#include <X11/Xlib.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace driver {

// The X display as a pupil meets it, for the drivers that run the real program: pixels read
// back from the screen, the mouse and keys sent with XTest, and the program's windows. No window
// manager is expected: the windows lie where the program puts them.
class X11Screen {
public:
    // Opens $DISPLAY; ends the driver with status 2 (its message starting with `who`) where
    // there is no display or no XTest.
    explicit X11Screen(const char* who);
    ~X11Screen();
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The colour of a pixel, 0xRRGGBB.
    unsigned long pixel(Point p);
    // The pixels of an area, as the server sends them, and a digest of them.
    std::string grab(Rect r);
    std::vector<std::string> grab(const std::vector<Rect>& areas);
    std::size_t digest(Rect r);

    // The pointer moved, and button 1 pressed and released there, each sent at once without
    // waiting for the server (what a timing starts from).
    void move(Point p);
    void press();
    // A click at p, and a key (with a modifier held), each waited for until the server has it.
    void click(Point p);
    void key(KeySym sym, KeySym modifier = NoSymbol);

    // The program's windows on the screen (those named Trevalo), the largest first; then the
    // message boxes open over the largest one, and the window that has the keyboard.
    std::vector<std::pair<Window, Rect>> windows();
    std::vector<Rect> boxes();
    Window keyboardFocus();

    // Windows mapped anywhere on the screen, noticed from watchMaps() on: mapped() is true once
    // one was mapped since the last forgetEvents().
    void watchMaps();
    void forgetEvents();
    bool mapped();

private:
    Display* dpy_ = nullptr;
    Window root_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace driver
