#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;

namespace platform {

// F10 puts the keyboard on a menu bar, its first item current, as a lone Alt does; Escape, F10
// again or a chosen item gives the keyboard back to the control that had it. Made by the menu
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
    QPointer<QWidget> before_; // the control that had the keyboard before F10
};

} // namespace platform
