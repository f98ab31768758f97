#include "platform/widgets/screen_stack.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

namespace platform {

namespace {

// A screen with a menu bar is a QMainWindow, which a screen reader is told is a window of its
// own (a frame) even inside the stack. Orca takes the nearest frame around the focus for the
// window the focus is in: it would find that frame never active and say nothing of the screen.
// Inside the stack such a screen is a plain part of the window, as a screen without a menu is.
class AccessibleMainWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(QMainWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// The stack is the program's one window: a frame, active while the window is.
QAccessibleInterface* accessibleWindowAndScreens(const QString&, QObject* object) {
    if (auto* stack = qobject_cast<ScreenStack*>(object)) {
        return new QAccessibleWidget(stack, QAccessible::Window);
    }
    if (auto* mainWindow = qobject_cast<QMainWindow*>(object)) {
        return new AccessibleMainWindow(mainWindow);
    }
    return nullptr;
}

} // namespace

ScreenStack::ScreenStack() {
    // Before any screen is made: a screen's accessible interface is made once, when first asked.
    QAccessible::installFactory(accessibleWindowAndScreens);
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
    QAccessible::installActivationObserver(this);
}

ScreenStack::~ScreenStack() {
    QAccessible::removeActivationObserver(this);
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

void ScreenStack::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        activatedUnheard_ = isActiveWindow() && !QAccessible::isActive();
    }
    QStackedWidget::changeEvent(event);
}

// Accessibility comes on once the screen reader's bus has answered, which a busy machine can
// delay past the window's first activation: the screen reader never heard of it, nor of the
// focus, and would say nothing of the program until the window changed. It is told now, once
// the bridge that has just come on is ready.
void ScreenStack::accessibilityActiveChanged(bool active) {
    if (!active || !activatedUnheard_) {
        return;
    }
    activatedUnheard_ = false;
    QTimer::singleShot(0, this, [this] {
        if (!isActiveWindow()) {
            return;
        }
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent activation(this, activated);
        QAccessible::updateAccessibility(&activation);
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) {
            QAccessibleEvent focused(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    });
}

void ScreenStack::screenRemoved() {
    if (count() == 0) {
        close();
    }
}

} // namespace platform
