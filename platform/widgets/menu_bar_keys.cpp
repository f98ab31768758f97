#include "platform/widgets/menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace platform {

MenuBarKeys::MenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    // A shortcut of the menu bar's window, while the menu bar is on show: a screen beneath
    // another in the same window does not answer.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    connect(key, &QShortcut::activated, this, &MenuBarKeys::f10);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == bar_) {
            before_ = old;
        } else if (old == bar_) {
            before_ = nullptr;
        }
    });
    // Qt gives the keyboard back after a chosen item only once the item is done (a box it
    // opened has closed by then, and left the keyboard on the menu bar), and never after F10.
    // The chosen item is not left lit over the box it opens, as after a click.
    connect(bar, &QMenuBar::triggered, this, [this] {
        giveBack();
        bar_->setActiveAction(nullptr);
    });
    bar->installEventFilter(this);
}

void MenuBarKeys::f10() {
    if (bar_->hasFocus()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar_, &escape);
        giveBack();
    } else if (!bar_->actions().isEmpty()) {
        bar_->setFocus(Qt::MenuBarFocusReason);
        bar_->setActiveAction(bar_->actions().constFirst());
    }
}

void MenuBarKeys::giveBack() {
    if (QWidget* before = before_; before && bar_->hasFocus()) {
        before->setFocus(Qt::MenuBarFocusReason);
    }
}

// Escape is the menu bar's own: it forgets its current item, and after a lone Alt gives the
// keyboard back itself. Once it has, what is left to give back is given at the key's release.
bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        giveBack();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
