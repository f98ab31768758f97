#include "platform/screens.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

// The picture behind an icon made from one pixmap: two icons made from the same picture give
// the same number.
qint64 iconPicture(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? 0 : icon.pixmap(sizes.first()).cacheKey();
}

// A top-level window sends its whole icon to the display each time it is set: one board
// replacing another with the same icon sends nothing.
void showIcon(QWidget* window, const QIcon& icon) {
    if (iconPicture(window->windowIcon()) != iconPicture(icon)) {
        window->setWindowIcon(icon);
    }
}

class ScreenWindow final : public QWidget {
public:
    ScreenWindow() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Trevalo"));
    }

    QList<QWidget*> screens() const {
        QList<QWidget*> out;
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isHidden()) {
                out << w;
            }
        }
        return out;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* s : screens()) {
            s->setGeometry(rect());
        }
    }

    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->type() != QEvent::ChildRemoved) {
            return;
        }
        // A screen has gone: the one beneath takes the window's icon; with none left the
        // window closes, and the program ends with it.
        QTimer::singleShot(0, this, [this] {
            const QList<QWidget*> rest = screens();
            if (rest.isEmpty()) {
                close();
            } else {
                showIcon(this, rest.last()->windowIcon());
            }
        });
    }
};

QPointer<ScreenWindow>& window() {
    static QPointer<ScreenWindow> w;
    return w;
}

} // namespace

void showScreen(QWidget* screen) {
    QPointer<ScreenWindow>& w = window();
    const bool first = w.isNull();
    if (first) {
        w = new ScreenWindow;
    }
    screen->setParent(w, Qt::Widget);
    screen->setGeometry(w->rect());
    screen->show();
    screen->raise();
    showIcon(w, screen->windowIcon());
    if (first || !w->isVisible()) {
        // Without a window manager a full-screen request alone leaves the window at its
        // default size, so the window is also given the screen's geometry.
        w->setGeometry(QGuiApplication::primaryScreen()->geometry());
        w->setWindowState(Qt::WindowFullScreen);
        w->show();
    }
    w->raise();
    w->activateWindow();
}

QList<QWidget*> openScreens() {
    const QPointer<ScreenWindow>& w = window();
    return w ? w->screens() : QList<QWidget*>();
}

QWidget* screenWindow() {
    return window();
}

} // namespace platform
