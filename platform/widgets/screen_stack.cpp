#include "platform/widgets/screen_stack.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace platform {

ScreenStack::ScreenStack() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        // A window sends its whole icon to the display each time it is set: a screen with the
        // same icon as the one before sends nothing.
        if (QWidget* top = currentWidget();
            top && top->windowIcon().cacheKey() != windowIcon().cacheKey()) {
            setWindowIcon(top->windowIcon());
        }
    });
    // Removal happens while a screen is being destroyed: look at what is left afterwards.
    connect(this, &QStackedWidget::widgetRemoved, this, &ScreenStack::screenRemoved,
            Qt::QueuedConnection);
}

void ScreenStack::showScreen(QWidget* screen) {
    setCurrentIndex(addWidget(screen));
    if (!isVisible()) {
        // Without a window manager a full-screen request alone leaves the window at its
        // default size, so the window is also given the screen's geometry.
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setWindowState(Qt::WindowFullScreen);
        show();
    }
    raise();
    activateWindow();
    screen->setFocus(); // the screen's focus proxy, where it has one, takes the keyboard
}

QList<QWidget*> ScreenStack::screens() const {
    QList<QWidget*> out;
    for (int i = 0; i < count(); ++i) {
        out << widget(i);
    }
    return out;
}

void ScreenStack::closeEvent(QCloseEvent* event) {
    for (QWidget* screen : screens()) {
        screen->close();
    }
    QStackedWidget::closeEvent(event);
}

void ScreenStack::screenRemoved() {
    if (count() == 0) {
        close();
    }
}

} // namespace platform
