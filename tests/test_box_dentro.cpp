// A message box drawn inside the program's window, as on Wayland: centred over the screen on
// top, which takes no click, lone Alt, Tab or close while the box is open, and the keyboard
// back where it was afterwards.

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

class TestBoxDentro : public QObject {
    Q_OBJECT

private slots:
    void boxDentroLaFinestra_data();
    void boxDentroLaFinestra();
};

void TestBoxDentro::boxDentroLaFinestra_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("risposta");
    QTest::newRow("a message with OK") << 48 << int(platform::MsgResult::Ok);
    QTest::newRow("the exit question") << 36 << int(platform::MsgResult::Yes);
}

void TestBoxDentro::boxDentroLaFinestra() {
    QFETCH(int, flags);
    platform::ScreenStack finestra;
    auto* schermo = new QMainWindow;
    QAction* voce = schermo->menuBar()->addAction(QStringLiteral("Nuovo"));
    auto* sotto = new QPushButton(QStringLiteral("sotto"), schermo);
    sotto->setGeometry(20, 40, 100, 30);
    finestra.showScreen(schermo);
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    sotto->setFocus();
    QSignalSpy cliccato(sotto, &QPushButton::clicked);
    QSignalSpy scelta(voce, &QAction::triggered);

    platform::ModalMessageBox messaggi;
    messaggi.setOwner(&finestra, platform::ModalMessageBox::Placement::InsideOwner);
    QMessageBox* box = nullptr;
    const auto controlli = [&] {
        box = finestra.findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible() && !box->isWindow());
        QVERIFY(platform::messageBoxOpen());
        QCOMPARE(box->window(), &finestra);
        const QPoint centro = box->mapTo(&finestra, box->rect().center());
        QVERIFY((centro - finestra.rect().center()).manhattanLength() <= 2);

        // Nothing beneath answers: a click, a lone Alt for the menu bar, a close request.
        QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {},
                          sotto->mapTo(&finestra, sotto->rect().center()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY(!schermo->menuBar()->hasFocus());
        finestra.close();
        QVERIFY(finestra.isVisible());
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
        controlli();
        if (box && box->isVisible()) {
            box->defaultButton()->click(); // also after a failed check, so that the test ends
        }
    });
    const int risposta = messaggi.show(QStringLiteral("testo"), flags, QStringLiteral("Trevalo"));
    QTEST(risposta, "risposta");
    QVERIFY(box && !box->isVisible());
    QVERIFY(!platform::messageBoxOpen());
    QCOMPARE(cliccato.count(), 0);
    QCOMPARE(scelta.count(), 0);
    QCOMPARE(QApplication::focusWidget(), sotto); // the keyboard is back where it was
    QVERIFY(finestra.isVisible());
}

QTEST_MAIN(TestBoxDentro)
#include "test_box_dentro.moc"
