// What a screen reader is told of a board that a new race begins on, and what it reads of the
// board's menu: read through the accessibility interfaces, as the bridge to the screen reader
// reads them.

#include "banco_prova.h"
#include "comparse.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/screen_stack.h"
#include "platform/widgets/spoken_notice.h"
#include "race/board/schermo_tavola.h"
#include "shell/apertura_tavole.h"
#include "shell/schermo_avvio.h"
#include "shell/sistema_e_finestra.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QtTest>

using namespace prova;

namespace {

// The shell as the program makes it, on the bench's services.
struct Guscio {
    Banco banco;
    platform::ScreenStack finestra;
    const SistemaEFinestra gioco{banco.sistema, finestra};

    // The board on show, once the screen it replaced has gone.
    SchermoTavola* tavola() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<SchermoTavola*>(finestra.currentWidget());
    }
};

// The notice as a screen reader reads it: its name, then its description.
QString letto(platform::SpokenNotice* avviso) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(avviso);
    if (!a || a->role() != QAccessible::Notification) {
        return QStringLiteral("(no notification)");
    }
    return a->text(QAccessible::Name) + " | " + a->text(QAccessible::Description);
}

} // namespace

class TestPerChiNonVede : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nuovaPartitaDetta_data();
    void nuovaPartitaDetta();
    void vociDelMenuSenzaSpazi();
};

void TestPerChiNonVede::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestPerChiNonVede::nuovaPartitaDetta_data() {
    QTest::addColumn<int>("da");    // the board whose "Nuovo" is chosen, 0: the start screen
    QTest::addColumn<int>("n");     // the board number drawn, 1 to 5
    QTest::addColumn<int>("primo"); // the first mover drawn: 0 green, 1 red
    QTest::addColumn<QString>("detto");
    QTest::newRow("Nuovo to board 1")
        << 3 << 1 << 1 << "Nuova partita sulla tavola degli animali | tocca al rosso";
    QTest::newRow("Nuovo to board 2")
        << 1 << 2 << 0 << "Nuova partita sulla tavola dei segnali stradali | tocca al verde";
    QTest::newRow("Nuovo to board 3")
        << 2 << 3 << 1 << "Nuova partita sulla tavola degli attrezzi | tocca al rosso";
    QTest::newRow("Nuovo to board 4")
        << 2 << 4 << 0 << "Nuova partita sulla tavola del cibo | tocca al verde";
    QTest::newRow("Nuovo to board 5")
        << 1 << 5 << 1 << "Nuova partita sulla tavola di Halloween | tocca al rosso";
    QTest::newRow("Avvio") << 0 << 2 << 0
                           << "Nuova partita sulla tavola dei segnali stradali | tocca al verde";
}

void TestPerChiNonVede::nuovaPartitaDetta() {
    // "Nuovo" brings another board and a fresh race, away from where the keyboard was: a
    // notification on the new board says so once, which board it is by its pictures, then
    // whose turn it is. "Avvio" says the same of the first race.
    QFETCH(int, da);
    QFETCH(int, n);
    QFETCH(int, primo);
    QFETCH(QString, detto);
    Guscio g;
    QWidget* prima = nullptr;
    if (da == 0) {
        g.banco.estrai(0, 18); // the start screen's colour
        prima = new SchermoAvvio(g.gioco);
        g.finestra.showScreen(prima);
    } else {
        g.banco.estrai(0, 18);
        g.banco.estrai(1, 2);
        prima = apriTavola(da, nullptr, g.gioco);
    }
    // Whatever the old screen said, the new board's notice is a notice of its own.
    Comparse comparse;
    const auto osserva = [&comparse](QObject* o) {
        if (auto* t = qobject_cast<SchermoTavola*>(o)) {
            t->avviso()->installEventFilter(&comparse);
        }
    };
    connect(&g.finestra, &QStackedWidget::currentChanged, &g.finestra,
            [&g, osserva](int i) { osserva(g.finestra.widget(i)); });

    g.banco.estrai(n - 1, 5);
    g.banco.estrai(0, 18);
    g.banco.estrai(primo, 2);
    if (auto* avvio = qobject_cast<SchermoAvvio*>(prima)) {
        avvio->bottoneAvvio()->click();
    } else {
        qobject_cast<SchermoTavola*>(prima)->menuNuovo()->trigger();
    }
    SchermoTavola* nuova = g.tavola();
    QVERIFY(nuova && nuova != prima);
    QVERIFY(!g.banco.registro.esaurito);
    QCOMPARE(letto(nuova->avviso()), detto);
    QVERIFY(nuova->avviso()->isVisible());
    QCOMPARE(comparse.volte, 1);
}

void TestPerChiNonVede::vociDelMenuSenzaSpazi() {
    // The menu items are padded with blanks on the screen, which set "Esci" well apart. A
    // screen reader reads their names without the blanks: speech would skip them, but a
    // braille display would show them, ten empty cells after "Nuovo".
    Guscio g;
    g.banco.estrai(0, 18);
    g.banco.estrai(1, 2);
    SchermoTavola* tavola = apriTavola(1, nullptr, g.gioco);
    QVERIFY(QTest::qWaitForWindowExposed(&g.finestra));
    QAccessibleInterface* barra = QAccessible::queryAccessibleInterface(tavola->menuBar());
    QVERIFY(barra);
    QCOMPARE(barra->role(), QAccessible::MenuBar);
    QStringList nomi;
    for (int i = 0; i < barra->childCount(); ++i) {
        QAccessibleInterface* voce = barra->child(i);
        QVERIFY(voce && voce->isValid());
        QCOMPARE(voce->role(), QAccessible::MenuItem);
        QCOMPARE(voce->parent()->object(), tavola->menuBar());
        QCOMPARE(barra->indexOfChild(voce), i);
        // Where it lies on the screen: where the menu bar draws the item, text and blanks.
        QAction* azione = tavola->menuBar()->actions().at(i);
        QCOMPARE(voce->object(), azione);
        QCOMPARE(voce->rect(), tavola->menuBar()->actionGeometry(azione).translated(
                                   tavola->menuBar()->mapToGlobal(QPoint(0, 0))));
        nomi << voce->text(QAccessible::Name);
    }
    QCOMPARE(nomi, QStringList({"Nuovo", "Informazioni", "Esci"}));
    // The item the keyboard is on is the one a screen reader says.
    tavola->menuBar()->setActiveAction(tavola->menuInformazioni());
    QVERIFY(barra->child(1)->state().focused);
    QVERIFY(!barra->child(0)->state().focused);
    tavola->menuBar()->setActiveAction(nullptr);
    // On the screen the texts keep their blanks.
    QCOMPARE(tavola->menuNuovo()->text(), QStringLiteral("Nuovo") + QString(10, QLatin1Char(' ')));

    // Pressed by a screen reader, an item does what a click on it does.
    QAccessibleInterface* nuovo = barra->child(0);
    QAccessibleActionInterface* azioni = nuovo->actionInterface();
    QVERIFY(azioni);
    QCOMPARE(azioni->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    g.banco.estrai(1, 5);
    g.banco.estrai(0, 18);
    g.banco.estrai(1, 2);
    azioni->doAction(QAccessibleActionInterface::pressAction());
    SchermoTavola* nuova = g.tavola();
    QVERIFY(nuova && nuova != tavola);
    QCOMPARE(nuova->numeroTavola(), 2);
}

QTEST_MAIN(TestPerChiNonVede)
#include "test_per_chi_non_vede.moc"
