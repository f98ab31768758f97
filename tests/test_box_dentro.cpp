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

class TestBoxDentro : public QObject {
    Q_OBJECT

private slots:
    void boxDentroLaFinestra_data();
    void boxDentroLaFinestra();
    void boxInUnaFinestraSua();
};

namespace {

// A screen like a board: a menu bar along the top, and controls in the top-left part of a
// window that is bigger than they need. Returns the centre of the controls, in the window.
QPoint schermoConIControlli(platform::ScreenStack& finestra, QMainWindow* schermo,
                            QPushButton*& sotto) {
    schermo->menuBar()->addAction(QStringLiteral("Nuovo"));
    auto* superficie = new QWidget;
    schermo->setCentralWidget(superficie);
    sotto = new QPushButton(QStringLiteral("sotto"), superficie);
    sotto->setGeometry(20, 40, 100, 30);
    (new QPushButton(QStringLiteral("altro"), superficie))->setGeometry(300, 200, 100, 30);
    finestra.resize(1000, 700);
    finestra.showScreen(schermo);
    return superficie->mapTo(&finestra, QRect(20, 40, 380, 190).center());
}

// Empty when a box's centre lies within 2 pixels of the controls' centre; else what is amiss.
QString fuoriCentro(QPoint box, QPoint controlli) {
    if ((box - controlli).manhattanLength() <= 2) {
        return {};
    }
    return QStringLiteral("box centred at %1,%2, the controls at %3,%4")
        .arg(box.x())
        .arg(box.y())
        .arg(controlli.x())
        .arg(controlli.y());
}

} // namespace

void TestBoxDentro::boxDentroLaFinestra_data() {
    QTest::addColumn<platform::MessageButtons>("tasti");
    QTest::addColumn<platform::MessageKind>("tipo");
    QTest::addColumn<platform::MessageAnswer>("risposta");
    QTest::newRow("a message with OK")
        << platform::MessageButtons::Ok << platform::MessageKind::Exclamation
        << platform::MessageAnswer::Ok;
    QTest::newRow("the exit question")
        << platform::MessageButtons::YesNo << platform::MessageKind::Question
        << platform::MessageAnswer::Yes;
}

void TestBoxDentro::boxDentroLaFinestra() {
    QFETCH(platform::MessageButtons, tasti);
    QFETCH(platform::MessageKind, tipo);
    platform::ScreenStack finestra;
    auto* schermo = new QMainWindow;
    QPushButton* sotto = nullptr;
    const QPoint centroDeiControlli = schermoConIControlli(finestra, schermo, sotto);
    QAction* voce = schermo->menuBar()->actions().constFirst();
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
        const QString scarto = fuoriCentro(centro, centroDeiControlli);
        QVERIFY2(scarto.isEmpty(), qPrintable(scarto));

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
    const platform::MessageAnswer risposta =
        messaggi.show(QStringLiteral("testo"), tasti, tipo, QStringLiteral("Trevalo"));
    QTEST(risposta, "risposta");
    QVERIFY(box && !box->isVisible());
    QVERIFY(!platform::messageBoxOpen());
    QCOMPARE(cliccato.count(), 0);
    QCOMPARE(scelta.count(), 0);
    QCOMPARE(QApplication::focusWidget(), sotto); // the keyboard is back where it was
    QVERIFY(finestra.isVisible());
}

void TestBoxDentro::boxInUnaFinestraSua() {
    platform::ScreenStack finestra;
    QPushButton* sotto = nullptr;
    const QPoint centroDeiControlli = schermoConIControlli(finestra, new QMainWindow, sotto);
    QVERIFY(QTest::qWaitForWindowActive(&finestra));

    platform::ModalMessageBox messaggi;
    messaggi.setOwner(&finestra, platform::ModalMessageBox::Placement::OwnWindow);
    QPoint centro;
    bool inUnaFinestra = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = finestra.findChild<QMessageBox*>();
        if (box) {
            inUnaFinestra = box->isWindow() && box->isVisible();
            centro = box->frameGeometry().center();
            box->defaultButton()->click();
        }
    });
    messaggi.show(QStringLiteral("testo"), platform::MessageButtons::Ok,
                  platform::MessageKind::Exclamation, QStringLiteral("Trevalo"));
    QVERIFY(inUnaFinestra);
    const QString scarto = fuoriCentro(centro, finestra.mapToGlobal(centroDeiControlli));
    QVERIFY2(scarto.isEmpty(), qPrintable(scarto));
}

QTEST_MAIN(TestBoxDentro)
#include "test_box_dentro.moc"
