#pragma once

#include "platform/core/message_box.h"

#include <QPointer>

class QMessageBox;

namespace platform {

// A real modal box on the screen, built on QMessageBox, over the active window. A box with Yes
// and No answers only Yes or No: Escape and a close request leave it open.
class ModalMessageBox final : public MessageBox {
public:
    ModalMessageBox();
    ~ModalMessageBox() override;
    int show(const QString& text, int flags, const QString& title) override;

private:
    // One box for each set of buttons, made at its first use and shown again after: a new box
    // for every message would leave its buttons' drawings in the style's cache, a little more
    // memory at each message (about 37 KB).
    QPointer<QMessageBox> okBox_;
    QPointer<QMessageBox> yesNoBox_;
};

} // namespace platform
