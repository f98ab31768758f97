#include "platform/widgets/modal_message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace platform {
namespace {

// A box that remembers which of its buttons answered. A box with Yes and No has no way out but
// those two answers: Escape and a close request from the desktop are swallowed.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(bool yesNo, QWidget* parent) : QMessageBox(parent), yesNo_(yesNo) {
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

QMessageBox::Icon iconFor(int flags) {
    switch (flags & 0x70) {
    case MsgFlags::Question:
        return QMessageBox::Question;
    case MsgFlags::Exclamation:
        return QMessageBox::Warning;
    case MsgFlags::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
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

int ModalMessageBox::show(const QString& text, int flags, const QString& title) {
    const bool yesNo = (flags & 0x0F) == MsgFlags::YesNo;
    QPointer<QMessageBox>& kept = yesNo ? yesNoBox_ : okBox_;
    // Over the active window; a box just closed may still count as active for a moment, and
    // then the window beneath it is meant.
    QPointer<QWidget> owner = QApplication::activeWindow();
    for (QMessageBox* ours : {okBox_.data(), yesNoBox_.data()}) {
        if (ours && owner == ours && !ours->isVisible()) {
            owner = ours->parentWidget();
        }
    }
    std::unique_ptr<AnswerBox> once; // a box asked for while the kept one is open over it
    AnswerBox* box = nullptr;
    if (kept && kept->isVisible()) {
        once = std::make_unique<AnswerBox>(yesNo, owner);
        box = once.get();
    } else {
        if (!kept) {
            kept = new AnswerBox(yesNo, owner);
        } else if (kept->parentWidget() != owner) {
            kept->setParent(owner, kept->windowFlags());
        }
        box = static_cast<AnswerBox*>(kept.data());
    }
    box->setIcon(iconFor(flags));
    box->setWindowTitle(title);
    box->setText(text);
    const QMessageBox::StandardButton answer = box->ask();

    // Without a window manager nobody hands the keyboard back to the screen beneath.
    if (owner) {
        owner->activateWindow();
    }
    if (!yesNo) {
        return MsgResult::Ok;
    }
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No; // only Yes says Yes
}

} // namespace platform
