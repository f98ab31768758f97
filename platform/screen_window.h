#pragma once

class QWidget;

// The program's screens: full-screen windows with no border, no title bar and no control box.
namespace platform {

// Sets the window flags and the name the desktop lists the window under.
void prepareScreenWindow(QWidget* window);

// Shows the window over the whole screen, with or without a window manager, and makes it the
// active window. Returns at once.
void showScreenWindow(QWidget* window);

} // namespace platform
