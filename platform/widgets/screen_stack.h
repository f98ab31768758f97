#pragma once

#include <QAccessible>
#include <QList>
#include <QStackedWidget>

namespace platform {

// The one full-screen window of a program, with no border, no title bar and no control box,
// that shows its screens one at a time: a new screen goes on top of the one before, so
// replacing a screen builds no new native window. The window shows the icon of the screen on
// top. A screen that closes with Qt::WA_DeleteOnClose leaves the stack when it is destroyed;
// when the last one has gone, the window closes. The desktop closing the window closes every
// screen without asking them anything. When accessibility comes on only after the window was
// activated (the screen reader's bus answers late on a busy machine), the screen reader is told
// then that the window is active and where the focus is.
class ScreenStack final : public QStackedWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    ScreenStack();
    ~ScreenStack() override;

    // Puts the screen on top, gives it the keyboard focus and shows the window, full screen,
    // if it is not on show yet. Returns at once.
    void showScreen(QWidget* screen);

    // The screens in the window, from the bottom up.
    QList<QWidget*> screens() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void screenRemoved();
    void accessibilityActiveChanged(bool active) override;

    bool activatedUnheard_ = false; // activated while no screen reader listened
};

} // namespace platform
