#pragma once

#include "platform/core/message_box.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace platform {

// A real modal box on the screen, built on QMessageBox, centred over the controls that its
// owner, the program's window, shows. A box with Yes and No answers only Yes or No: Escape and a
// close request leave it open. When it closes, the keyboard goes back where it was.
class ModalMessageBox final : public MessageBox {
public:
    // Where a box over its owner is drawn.
    enum class Placement {
        // Inside the owner on Wayland, a window of its own elsewhere.
        ByPlatform,
        // A window of its own, over the owner: the window manager may give it a title bar.
        OwnWindow,
        // Inside the owner's window, over what the owner shows, which takes no input meanwhile.
        // A Wayland compositor places a window of its own where it likes: away from the centre
        // with a seat, beneath the full-screen window without one.
        InsideOwner,
    };

    ModalMessageBox();
    ~ModalMessageBox() override;

    // The window every box opens over. Never whichever window happens to be active: there is
    // none before the window is first activated, and none at all on a compositor without a
    // seat. Without an owner a box is a window of its own, centred on the screen.
    void setOwner(QWidget* owner, Placement placement = Placement::ByPlatform);

    MessageAnswer show(const QString& text, MessageButtons buttons, MessageKind kind,
                       const QString& title) override;

private:
    QPointer<QWidget> owner_;
    bool inside_ = false;
    // One box for each set of buttons, made at its first use and shown again after: a new box
    // for every message would leave its buttons' drawings in the style's cache, a little more
    // memory at each message (about 37 KB).
    QPointer<QMessageBox> okBox_;
    QPointer<QMessageBox> yesNoBox_;
};

// True while a message box is open, in a window of its own or inside the program's window.
bool messageBoxOpen();

} // namespace platform
