/*
 * Holds one X connection through which a driver reads the screen, sends mouse and keyboard input
 * and finds the game's windows. The constructor ends the process if the display or XTest is
 * absent, so the other methods use the connection without checking it. Reads and pointer moves are
 * in root window coordinates, and a read returns whatever is visible there. Map events arrive only
 * after watchMaps(), and forgetEvents() and mapped() empty the same queue.
 */
#include "tests/driver/x11_screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace driver {

X11Screen::X11Screen(const char* who) : dpy_(XOpenDisplay(nullptr)) {
    if (!dpy_) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open display %s\n", who, display ? display : "(none)");
        std::exit(2);
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "%s: the X server has no XTest\n", who);
        std::exit(2);
    }
    // A window may go between listing it and asking about it: nothing to stop for.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    root_ = DefaultRootWindow(dpy_);
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, root_, &a);
    width_ = a.width;
    height_ = a.height;
}

X11Screen::~X11Screen() {
    XCloseDisplay(dpy_);
}

unsigned long X11Screen::pixel(Point p) {
    XImage* img = XGetImage(dpy_, root_, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    // The error handler set in the constructor lets the program go on after a refused request,
    // such as a point off the screen, so the failure shows up here as null. The 0 returned equals
    // a black pixel.
    if (!img) {
        return 0;
    }
    // Keeps the low 24 bits, so that white compares equal to 0xFFFFFF whatever the server puts
    // above them.
    const unsigned long v = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return v;
}

std::string X11Screen::grab(Rect r) {
    XImage* img =
        XGetImage(dpy_, root_, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!img) {
        return {};
    }
    // Whole rows as the server sent them, padding included, so the length is bytes_per_line times
    // the height and not a count of pixels.
    std::string bytes(img->data, std::size_t(img->bytes_per_line) * std::size_t(r.h));
    XDestroyImage(img);
    return bytes;
}

std::vector<std::string> X11Screen::grab(const std::vector<Rect>& areas) {
    std::vector<std::string> v;
    v.reserve(areas.size());
    for (const Rect& a : areas) {
        v.push_back(grab(a));
    }
    return v;
}

std::size_t X11Screen::digest(Rect r) {
    XImage* img =
        XGetImage(dpy_, root_, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!img) {
        return 0;
    }
    std::size_t h = 1469598103934665603ull; // FNV-1a over the colours, whatever the padding
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            // Each step depends on the previous one, so the same colours in another order give
            // another digest; the unsigned product simply wraps.
            h = (h ^ (XGetPixel(img, x, y) & 0xFFFFFF)) * 1099511628211ull;
        }
    }
    XDestroyImage(img);
    return h;
}

void X11Screen::move(Point p) {
    XTestFakeMotionEvent(dpy_, -1, p.x, p.y, CurrentTime);
    XFlush(dpy_);
}

void X11Screen::press() {
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
}

void X11Screen::click(Point p) {
    move(p);
    press();
    // Waits until the server has processed the motion and the button events, though the game may
    // still have to react. False leaves queued events in place for mapped().
    XSync(dpy_, False);
}

void X11Screen::key(KeySym sym, KeySym modifier) {
    if (modifier != NoSymbol) {
        XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, modifier), True, CurrentTime);
    }
    const KeyCode code = XKeysymToKeycode(dpy_, sym);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    // The modifier is released after the key, so it is held for the whole stroke and does not
    // affect later input.
    if (modifier != NoSymbol) {
        XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, modifier), False, CurrentTime);
    }
    XSync(dpy_, False);
}

std::vector<std::pair<Window, Rect>> X11Screen::windows() {
    std::vector<std::pair<Window, Rect>> out;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy_, root_, &rootReturn, &parent, &children, &n)) {
        return out;
    }
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        // A window that has gone since the listing fails the attribute request and is skipped, as
        // are unmapped ones and those narrower than 20 pixels.
        if (!XGetWindowAttributes(dpy_, children[i], &a) || a.map_state != IsViewable ||
            a.width < 20) {
            continue;
        }
        char* name = nullptr;
        if (XFetchName(dpy_, children[i], &name) && name) {
            if (std::strcmp(name, "Trevalo") == 0) {
                out.push_back({children[i], {a.x, a.y, a.width, a.height}});
            }
            XFree(name);
        }
    }
    if (children) {
        XFree(children);
    }
    // Largest area first: a 1024 x 768 window comes before a 400 x 150 one. boxes() relies on this
    // order.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.second.w * a.second.h > b.second.w * b.second.h;
    });
    return out;
}

std::vector<Rect> X11Screen::boxes() {
    std::vector<Rect> out;
    const auto ws = windows();
    // Index 0 is the largest window, taken as the main one; with one window or none the result is
    // empty.
    for (std::size_t i = 1; i < ws.size(); ++i) {
        out.push_back(ws[i].second);
    }
    return out;
}

Window X11Screen::keyboardFocus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy_, &focus, &revert);
    return focus;
}

void X11Screen::watchMaps() {
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    // Makes sure the server has the selection before the caller does anything that maps a window.
    XSync(dpy_, False);
}

void X11Screen::forgetEvents() {
    while (XPending(dpy_)) {
        XEvent e;
        XNextEvent(dpy_, &e);
    }
}

bool X11Screen::mapped() {
    bool any = false;
    // Reads the queue to its end even after a match, so the next call reports only later maps.
    while (XPending(dpy_)) {
        XEvent e;
        XNextEvent(dpy_, &e);
        any = any || e.type == MapNotify;
    }
    return any;
}

} // namespace driver
