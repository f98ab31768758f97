#include "platform/widgets/modal_message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

namespace platform {
namespace {

int boxesOpenInside = 0; // boxes open inside their owner's window now

// The screen on top of the owner's window: the page a stack of screens shows, or the owner.
QWidget* screenOf(QWidget* owner) {
    auto* stack = qobject_cast<QStackedWidget*>(owner);
    return stack && stack->currentWidget() ? stack->currentWidget() : owner;
}

// Where a screen's controls are, in its own coordinates: the smallest rectangle around them
// (a board drawn at its design size fills only the top-left part of a full-screen window), or
// the whole screen when it shows none. A menu bar spans the window: it does not count.
QRect shownArea(QWidget* screen, const QWidget* leftOut) {
    auto* main = qobject_cast<QMainWindow*>(screen);
    QWidget* content = main && main->centralWidget() ? main->centralWidget() : screen;
    QRect around;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != leftOut && !child->isWindow() && child->isVisibleTo(content) &&
            !qobject_cast<QMenuBar*>(child)) {
            around |= child->geometry();
        }
    }
    return around.isEmpty() ? screen->rect() : around.translated(content->mapTo(screen, QPoint()));
}

// A box inside the window lies on a shield that covers the screen from its corner: it is
// centred over the screen's controls.
void centreInParent(QWidget* box) {
    QWidget* shield = box->parentWidget();
    box->move(shownArea(shield->parentWidget(), shield).center() - box->rect().center());
}

// A box in a window of its own is centred over the controls of the screen its owner shows,
// with its frame when the desktop has given it one (a window moves by its frame's corner).
void centreOverOwner(QWidget* box, QWidget* owner) {
    QWidget* screen = screenOf(owner);
    const QPoint centre = screen->mapToGlobal(shownArea(screen, nullptr).center());
    const QRect frame = box->frameGeometry();
    box->move(centre - QPoint((frame.width() - 1) / 2, (frame.height() - 1) / 2));
}

// Lies over a screen while a box is open inside the window: what the screen shows stays in
// view, untouched, but no click, tap or wheel reaches it, and the window does not close.
class Shield final : public QWidget {
public:
    Shield(QWidget* screen, QWidget* window) : QWidget(screen), window_(window) {
        setGeometry(screen->rect());
        screen->installEventFilter(this);
        window->installEventFilter(this);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        if (watched == window_ && event->type() == QEvent::Close) {
            event->ignore(); // as a window beneath a box of its own is not closed
            return true;
        }
        return false;
    }
    void resizeEvent(QResizeEvent*) override {
        for (QWidget* box : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            centreInParent(box);
        }
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    QPointer<QWidget> window_;
};

// A box that remembers which of its buttons answered. A box with Yes and No has no way out but
// those two answers: Escape and a close request from the desktop are swallowed.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(bool yesNo, QWidget* parent, bool inside) : QMessageBox(parent), yesNo_(yesNo) {
        if (inside) {
            // A sub-window keeps Tab among its own buttons.
            setWindowFlags(Qt::SubWindow);
            setAutoFillBackground(true);
        }
        setTextFormat(Qt::PlainText);
        // Standard buttons, so that they speak the desktop's language. The first is the default.
        setStandardButtons(yesNo ? Yes | No : Ok);
        setDefaultButton(yesNo ? Yes : Ok);
        connect(this, &QMessageBox::buttonClicked, this,
                [this](QAbstractButton* b) { answer_ = standardButton(b); });
    }

    StandardButton ask() {
        answer_ = NoButton;
        // Each time the box opens, the first button is the default and has the focus, however
        // the last answer was given.
        defaultButton()->setFocus();
        exec();
        return answer_;
    }

protected:
    bool event(QEvent* event) override {
        const bool shortcut = event->type() == QEvent::ShortcutOverride;
        if (!isWindow() && (shortcut || event->type() == QEvent::KeyPress)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Inside the window, a lone Alt would hand the keyboard to the menu bar beneath...
            if (shortcut && (key == Qt::Key_Alt || key == Qt::Key_Meta)) {
                event->accept();
                return true;
            }
            // ...and a Tab that finds no other button here would go on to the controls beneath.
            if (!shortcut && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
                QMessageBox::event(event);
                event->accept();
                return true;
            }
        }
        return QMessageBox::event(event);
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sets the box's size
        if (!isWindow()) {
            centreInParent(this);
        } else if (parentWidget()) {
            centreOverOwner(this, parentWidget()); // before the window is mapped
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (yesNo_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (yesNo_ && answer_ == NoButton) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
    void done(int r) override {
        if (yesNo_ && answer_ == NoButton) {
            return; // a reject that no button asked for
        }
        QMessageBox::done(r);
    }

private:
    const bool yesNo_;
    StandardButton answer_ = NoButton;
};

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Exclamation:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

ModalMessageBox::ModalMessageBox() = default;

ModalMessageBox::~ModalMessageBox() {
    for (QMessageBox* box : {okBox_.data(), yesNoBox_.data()}) {
        if (box && !box->parent()) {
            delete box; // a box over a window goes with the window
        }
    }
}

void ModalMessageBox::setOwner(QWidget* owner, Placement placement) {
    const bool inside = placement == Placement::InsideOwner ||
                        (placement == Placement::ByPlatform &&
                         QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    if (owner != owner_ || inside != inside_) {
        // Boxes made for another place are made again at their next use.
        for (QMessageBox* box : {okBox_.data(), yesNoBox_.data()}) {
            if (box && !box->isVisible()) {
                delete box;
            }
        }
    }
    owner_ = owner;
    inside_ = inside;
}

MessageAnswer ModalMessageBox::show(const QString& text, MessageButtons buttons, MessageKind kind,
                                    const QString& title) {
    const bool yesNo = buttons == MessageButtons::YesNo;
    QPointer<QMessageBox>& kept = yesNo ? yesNoBox_ : okBox_;
    const QPointer<QWidget> owner = owner_;
    const bool inside = inside_ && owner && owner->isVisible();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QPointer<Shield> shield;
    QWidget* parent = owner;
    if (inside) {
        // Over the screen on top, as a part of it, where assistive technology finds it: it
        // reads the pages of a stack of screens, nothing beside them.
        shield = new Shield(screenOf(owner), owner);
        parent = shield;
    }
    std::unique_ptr<AnswerBox> once; // a box asked for while the kept one is open
    AnswerBox* box = nullptr;
    if (kept && kept->isVisible()) {
        once = std::make_unique<AnswerBox>(yesNo, parent, inside);
        box = once.get();
    } else {
        if (!kept) {
            kept = new AnswerBox(yesNo, parent, inside);
        } else if (kept->parentWidget() != parent) {
            kept->setParent(parent, kept->windowFlags());
        }
        box = static_cast<AnswerBox*>(kept.data());
    }
    box->setIcon(iconFor(kind));
    box->setWindowTitle(title);
    box->setAccessibleName(title); // what a screen reader names the box, in a window or not
    box->setText(text);
    boxesOpenInside += inside ? 1 : 0;
    const QMessageBox::StandardButton answer = box->ask();
    boxesOpenInside -= inside ? 1 : 0;

    if (inside) {
        if (kept == box && owner) {
            kept->setParent(owner, kept->windowFlags()); // kept, hidden, for the next message
        }
        once.reset();
        delete shield;
        if (focus) {
            focus->setFocus(); // the keyboard goes back where it was
        }
    } else if (owner) {
        // Without a window manager nobody hands the keyboard back to the window beneath.
        owner->activateWindow();
    }
    if (!yesNo) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No; // only Yes says Yes
}

bool messageBoxOpen() {
    return QApplication::activeModalWidget() != nullptr || boxesOpenInside > 0;
}

} // namespace platform
