#include "platform/screen_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void prepareScreenWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QStringLiteral("Trevalo"));
}

void showScreenWindow(QWidget* window) {
    // Without a window manager a full-screen request alone leaves the window at its default
    // size, so the window is also given the screen's geometry.
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setGeometry(screen->geometry());
    window->setWindowState(Qt::WindowFullScreen);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform
