// A message box drawn inside the program's window, as on Wayland: centred over the controls of
// the screen on top (which fill only a part of the window, as a board does), which takes no
// click, lone Alt, Tab or close while the box is open, and the keyboard back where it was
// afterwards. A box in a window of its own, as on X11, is centred over the same controls.

#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/screen_stack.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestInnerMessageBox : public QObject {
    Q_OBJECT

private slots:
    void boxInsideTheWindow_data();
    void boxInsideTheWindow();
    void boxInAWindowOfItsOwn();
};

namespace {

// A screen like a board: a menu bar along the top, and controls in the top-left part of a
// window that is bigger than they need. Returns the centre of the controls, in the window.
QPoint schermoConIControlli(platform::ScreenStack& mainWindow, QMainWindow* screenWidget,
                            QPushButton*& below) {
    screenWidget->menuBar()->addAction(QStringLiteral("Nuovo"));
    auto* surface = new QWidget;
    screenWidget->setCentralWidget(surface);
    below = new QPushButton(QStringLiteral("sotto"), surface);
    below->setGeometry(20, 40, 100, 30);
    (new QPushButton(QStringLiteral("altro"), surface))->setGeometry(300, 200, 100, 30);
    mainWindow.resize(1000, 700);
    mainWindow.showScreen(screenWidget);
    return surface->mapTo(&mainWindow, QRect(20, 40, 380, 190).center());
}

// Empty when a box's centre lies within 2 pixels of the controls' centre; else what is amiss.
QString offCentre(QPoint box, QPoint controls) {
    if ((box - controls).manhattanLength() <= 2) {
        return {};
    }
    return QStringLiteral("box centred at %1,%2, the controls at %3,%4")
        .arg(box.x())
        .arg(box.y())
        .arg(controls.x())
        .arg(controls.y());
}

} // namespace

void TestInnerMessageBox::boxInsideTheWindow_data() {
    QTest::addColumn<platform::MessageButtons>("tasti");
    QTest::addColumn<platform::MessageKind>("tipo");
    QTest::addColumn<platform::MessageAnswer>("answer");
    QTest::newRow("a message with OK")
        << platform::MessageButtons::Ok << platform::MessageKind::Exclamation
        << platform::MessageAnswer::Ok;
    QTest::newRow("the exit question")
        << platform::MessageButtons::YesNo << platform::MessageKind::Question
        << platform::MessageAnswer::Yes;
}

void TestInnerMessageBox::boxInsideTheWindow() {
    QFETCH(platform::MessageButtons, tasti);
    QFETCH(platform::MessageKind, tipo);
    platform::ScreenStack mainWindow;
    auto* screenWidget = new QMainWindow;
    QPushButton* below = nullptr;
    const QPoint centreOfControls = schermoConIControlli(mainWindow, screenWidget, below);
    QAction* item = screenWidget->menuBar()->actions().constFirst();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    below->setFocus();
    QSignalSpy wasClicked(below, &QPushButton::clicked);
    QSignalSpy choice(item, &QAction::triggered);

    platform::ModalMessageBox messages;
    messages.setOwner(&mainWindow, platform::ModalMessageBox::Placement::InsideOwner);
    QMessageBox* box = nullptr;
    const auto controls = [&] {
        box = mainWindow.findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible() && !box->isWindow());
        QVERIFY(platform::messageBoxOpen());
        QCOMPARE(box->window(), &mainWindow);
        const QPoint centre = box->mapTo(&mainWindow, box->rect().center());
        const QString margin = offCentre(centre, centreOfControls);
        QVERIFY2(margin.isEmpty(), qPrintable(margin));

        // Nothing beneath answers: a click, a lone Alt for the menu bar, a close request.
        QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {},
                          below->mapTo(&mainWindow, below->rect().center()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY(!screenWidget->menuBar()->hasFocus());
        mainWindow.close();
        QVERIFY(mainWindow.isVisible());
        // Tab goes round the box's own buttons.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
        }
        // Escape leaves the exit question open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (box->buttons().size() == 2) {
            QVERIFY(box->isVisible());
        }
    };
    QTimer::singleShot(0, [&] {
        controls();
        if (box && box->isVisible()) {
            box->defaultButton()->click(); // also after a failed check, so that the test ends
        }
    });
    const platform::MessageAnswer answer =
        messages.show(QStringLiteral("testo"), tasti, tipo, QStringLiteral("Trevalo"));
    QTEST(answer, "answer");
    QVERIFY(box && !box->isVisible());
    QVERIFY(!platform::messageBoxOpen());
    QCOMPARE(wasClicked.count(), 0);
    QCOMPARE(choice.count(), 0);
    QCOMPARE(QApplication::focusWidget(), below); // the keyboard is back where it was
    QVERIFY(mainWindow.isVisible());
}

void TestInnerMessageBox::boxInAWindowOfItsOwn() {
    platform::ScreenStack mainWindow;
    QPushButton* below = nullptr;
    const QPoint centreOfControls = schermoConIControlli(mainWindow, new QMainWindow, below);
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    platform::ModalMessageBox messages;
    messages.setOwner(&mainWindow, platform::ModalMessageBox::Placement::OwnWindow);
    QPoint centre;
    bool inAWindow = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = mainWindow.findChild<QMessageBox*>();
        if (box) {
            inAWindow = box->isWindow() && box->isVisible();
            centre = box->frameGeometry().center();
            box->defaultButton()->click();
        }
    });
    messages.show(QStringLiteral("testo"), platform::MessageButtons::Ok,
                  platform::MessageKind::Exclamation, QStringLiteral("Trevalo"));
    QVERIFY(inAWindow);
    const QString margin = offCentre(centre, mainWindow.mapToGlobal(centreOfControls));
    QVERIFY2(margin.isEmpty(), qPrintable(margin));
}

QTEST_MAIN(TestInnerMessageBox)
#include "test_inner_message_box.moc"
