#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;

namespace platform {

// F10 puts the keyboard on a menu bar, its first item current, as a lone Alt does; Escape, F10
// again or a chosen item gives the keyboard back to the control that had it, whichever key
// came in. A chosen item gives it back before it does anything, so that an item that opens a
// box leaves the keyboard there when the box closes, not on the menu bar. Made by the menu
// bar's owner; it lives as long as the menu bar.
class MenuBarKeys final : public QObject {
    Q_OBJECT

public:
    explicit MenuBarKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void f10();
    void giveBack();

    QMenuBar* bar_;
    QPointer<QWidget> before_; // the control that had the keyboard before the menu bar
};

} // namespace platform
