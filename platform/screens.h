#pragma once

#include <QList>

class QWidget;

// The program's screens. They all live in one full-screen window with no border, no title bar
// and no control box, which the program opens with its first screen: a new screen is shown on
// top of the one before, so replacing a screen never builds a new native window. A screen that
// closes (with Qt::WA_DeleteOnClose) is destroyed; when the last one has gone, the window
// closes too and the program ends. The desktop closing the window closes every screen.
namespace platform {

// Shows the screen over the whole window, above any screen already shown, makes the window
// the active one and takes its icon. Returns at once.
void showScreen(QWidget* screen);

// The screens shown and not yet closed, from the bottom up.
QList<QWidget*> openScreens();

// The one window that holds the screens, or nullptr before the first screen.
QWidget* screenWindow();

} // namespace platform
