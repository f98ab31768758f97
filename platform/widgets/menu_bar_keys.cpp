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
    connect(bar, &QMenuBar::triggered, this, &MenuBarKeys::giveBack);
    bar->installEventFilter(this);
}

void MenuBarKeys::f10() {
    if (bar_->hasFocus()) {
        // Out again as Escape goes out, whichever key came in.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar_, &escape);
        return;
    }
    if (bar_->actions().isEmpty()) {
        return;
    }
    before_ = QApplication::focusWidget();
    bar_->setFocus(Qt::MenuBarFocusReason);
    bar_->setActiveAction(bar_->actions().constFirst());
}

// Qt gives the keyboard back itself after a lone Alt, not after F10: the menu bar would keep it.
void MenuBarKeys::giveBack() {
    const QPointer<QWidget> before = before_;
    before_ = nullptr;
    if (before && bar_->hasFocus()) {
        bar_->setActiveAction(nullptr);
        before->setFocus(Qt::MenuBarFocusReason);
    }
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && before_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            giveBack();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            before_ = nullptr; // the mouse or Tab took the keyboard elsewhere
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
