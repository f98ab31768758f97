#include "platform/widgets/modal_message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

// A box with Yes and No has no way out but those two answers: Escape and a close request
// from the desktop are swallowed.
class AnswerOnlyBox final : public QMessageBox {
public:
    AnswerOnlyBox(Icon icon, const QString& title, const QString& text, bool answerOnly,
                  QWidget* parent)
        : QMessageBox(icon, title, text, NoButton, parent), answerOnly_(answerOnly) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (answerOnly_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (answerOnly_ && !answered_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
    void done(int r) override {
        if (answerOnly_ && clickedButton() == nullptr) {
            return; // a reject that no button asked for
        }
        answered_ = true;
        QMessageBox::done(r);
    }

private:
    const bool answerOnly_;
    bool answered_ = false;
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

int ModalMessageBox::show(const QString& text, int flags, const QString& title) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const bool yesNo = (flags & 0x0F) == MsgFlags::YesNo;
    AnswerOnlyBox box(iconFor(flags), title, text, yesNo, owner);
    box.setTextFormat(Qt::PlainText);
    // Standard buttons, so that they speak the desktop's language. The first is the default.
    box.setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.exec();
    int result = MsgResult::Ok;
    if (yesNo) {
        // Only a press of Yes says Yes.
        result = box.standardButton(box.clickedButton()) == QMessageBox::Yes ? MsgResult::Yes
                                                                             : MsgResult::No;
    }
    // Without a window manager nobody hands the keyboard back to the screen beneath.
    if (owner) {
        owner->activateWindow();
    }
    return result;
}

} // namespace platform
