// Start-up, the start screen, changing boards, and the information and exit questions.

#include "clic_sulla_tavola.h"
#include "cornice_del_fuoco.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/schermo_tavola.h"
#include "race/board/tema.h"
#include "shell/apertura_tavole.h"
#include "shell/informazioni_e_uscita.h"
#include "shell/programma.h"
#include "shell/schermo_avvio.h"
#include "shell/sistema_e_finestra.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using namespace prova;

namespace {

// Lets the screens that closed really go away.
void eliminaChiusi() {
    // deleteLater() only posts an event, and processEvents() does not deliver it outside a running
    // event loop. A null receiver delivers it for every object, so the pointers checked next show
    // whether a screen was really deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shell as the program makes it: the system (here the bench) and the one window.
struct Guscio {
    Banco banco;
    platform::ScreenStack finestra;
    const SistemaEFinestra gioco{banco.sistema, finestra};

    QList<QWidget*> aperti() const { return finestra.screens(); }

    // The one board open, once the screens that closed have gone.
    SchermoTavola* tavolaAperta() {
        // Deletes the closed screens before counting. The result is null when there is no screen,
        // when there is more than one, or when the one left is not a board, so a test can check
        // all of that with one QVERIFY.
        eliminaChiusi();
        const auto a = aperti();
        return a.size() == 1 ? qobject_cast<SchermoTavola*>(a.first()) : nullptr;
    }

    // Opens board c as "Avvio" would, with the new race's two draws scripted: red moves first.
    SchermoTavola* apri(int c) {
        // Scripted draws are given as value and range, in the order the new race asks for them: 0
        // of 18 is colour position 1, then 1 of 2 is red. Swapping the two lines would break the
        // script.
        banco.estrai(0, 18);
        banco.estrai(1, 2);
        return apriTavola(c, nullptr, gioco);
    }

    // "Nuovo" on board b with the draw n (1 to 5); the new race as in apri().
    SchermoTavola* nuovo(SchermoTavola* b, int n) {
        // Draws count from 0, so n = 4 is scripted as 3 of 5. The board number is drawn before the
        // colour and the first mover. The board b is deleted by the time this returns, so callers
        // must go on with the returned pointer only.
        banco.estrai(n - 1, 5);
        banco.estrai(0, 18);
        banco.estrai(1, 2);
        b->menuNuovo()->trigger();
        return tavolaAperta();
    }
};

// The native windows of the program; a menu bar's own popup belongs to its board.
QList<QWidget*> finestre() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden widgets are left out too, so a window that was closed but whose object still
        // lives does not count.
        if (w->windowType() != Qt::Popup && w->isVisible()) {
            out << w;
        }
    }
    return out;
}

} // namespace

class TestGuscio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void avvioEOrdineDelleEstrazioni();
    void avvioSceglieLaTavola_data();
    void avvioSceglieLaTavola();
    void schermoDiAvvio();
    void avvioColFuoco();
    void nuovoNonTieneMaiLaTavola();
    void nuovoEvitaLaTavolaCorrente();
    void nuovoLasciaLaCorsaSenzaDomande();
    void sostituzioneMostraPrimaLaNuova();
    void rotazioniNonAccumulano();
    void rafficaDiNuovo_data();
    void rafficaDiNuovo();
    void iconaDellaFinestra();
    void informazioni();
    void uscita_data();
    void uscita();
    void chiusuraDalDesktopSenzaDomanda();
    void domandaDiUscitaSoloSiONo();
    void messaggioSopraMessaggio();
    void iconeDeiMessaggi_data();
    void iconeDeiMessaggi();
    void bottoniNellaLinguaDelDesktop();
    void italianoSuOgniDesktop_data();
    void italianoSuOgniDesktop();
};

void TestGuscio::initTestCase() {
    // A fixed style keeps the desktop's own style out of the results.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // By default Qt asks the application to quit when its last window closes. Here windows open
    // and close test after test within one process.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestGuscio::avvioEOrdineDelleEstrazioni() {
    Guscio g;
    Banco& banco = g.banco;
    banco.registro.valori = {0.0,  // the start screen's colour: position 1, #FFC0C0
                             0.5,  // the board: 3
                             0.99, // the board's colour: position 18, #FF00FF
                             0.7}; // the first mover: red
    iniziaGioco(g.gioco);
    auto* avvio = qobject_cast<SchermoAvvio*>(g.aperti().value(0));
    QVERIFY(avvio);
    QCOMPARE(avvio->palette().color(QPalette::Window), QColor(0xFFC0C0));
    // One full-screen window without frame holds the screens.
    QVERIFY(g.finestra.isVisible() && g.finestra.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(g.finestra.geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(avvio->geometry(), g.finestra.rect());
    QVERIFY(QTest::qWaitForWindowActive(&g.finestra));
    QCOMPARE(QApplication::focusWidget(), avvio->bottoneAvvio());

    QPointer<SchermoAvvio> chiuso = avvio;
    QTest::mouseClick(avvio->bottoneAvvio(), Qt::LeftButton);
    SchermoTavola* tavola = g.tavolaAperta();
    QVERIFY(chiuso.isNull()); // the start screen is gone for good
    QVERIFY(tavola);
    QCOMPARE(tavola->numeroTavola(), 3);
    QCOMPARE(tavola->corsa().stato().rigaSfondo, 18);
    QCOMPARE(tavola->superficie()->sfondo(), Rgb(0xFF00FF));
    QCOMPARE(tavola->corsa().turno(), Giocatore::Rosso);

    // Then a roll and a "Nuovo": number and sign; board number, colour and first mover.
    banco.estrai(2, 6);
    banco.estrai(0, 3);
    tavola->bottoneLancio()->click();
    QCOMPARE(g.nuovo(tavola, 1)->numeroTavola(), 1);
    QCOMPARE(banco.conPrefissi({"seme", "estrai"}),
             QStringList({"seme", "estrai 18", "estrai 5", "estrai 18", "estrai 2", "estrai 6",
                          "estrai 3", "estrai 5", "estrai 18", "estrai 2"}));
    QVERIFY(!banco.registro.esaurito);
}

void TestGuscio::avvioSceglieLaTavola_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("tavola");
    QTest::newRow("0") << 0.0 << 1;
    // The edges of the fifths. The board is r times 5, cut to a whole number, plus 1: 0.2 gives
    // exactly 1 and so board 2, while the double just below it still gives board 1. The last row
    // checks that the top of the range stays on board 5 and never reaches 6.
    QTest::newRow("just below 0.2") << std::nextafter(0.2, 0.0) << 1;
    QTest::newRow("0.2") << 0.2 << 2;
    QTest::newRow("0.4") << 0.4 << 3;
    QTest::newRow("0.6") << 0.6 << 4;
    QTest::newRow("0.8") << 0.8 << 5;
    QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0) << 5;
}

void TestGuscio::avvioSceglieLaTavola() {
    QFETCH(double, r);
    Guscio g;
    // r goes second because the start screen's colour is drawn first. The two zeros after it serve
    // the new board's colour and first mover.
    g.banco.registro.valori = {0.0, r, 0.0, 0.0};
    iniziaGioco(g.gioco);
    auto* avvio = qobject_cast<SchermoAvvio*>(g.aperti().value(0));
    QVERIFY(avvio);
    avvio->bottoneAvvio()->click();
    QVERIFY(g.tavolaAperta());
    QTEST(g.tavolaAperta()->numeroTavola(), "tavola");
}

void TestGuscio::schermoDiAvvio() {
    Banco banco;
    platform::ScreenStack finestra;
    banco.registro.valori = {9.5 / 18}; // position 10: green on the start screen
    SchermoAvvio avvio({banco.sistema, finestra});
    QCOMPARE(avvio.palette().color(QPalette::Window), QColor(0x00C000));
    QCOMPARE(avvio.titolo()->text(), QString("Pirolenta"));
    QCOMPARE(avvio.titolo()->geometry(), QRect(96, 48, 481, 241));
    QCOMPARE(avvio.titolo()->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(avvio.sottotitolo()->text(), QString("Calvestri"));
    QCOMPARE(avvio.sottotitolo()->geometry(), QRect(176, 24, 329, 57));
    QCOMPARE(avvio.bottoneAvvio()->text(), QString("Avvio"));
    QCOMPARE(avvio.bottoneAvvio()->geometry(), QRect(216, 320, 225, 81));
    QVERIFY(!avvio.bottoneAvvio()->picture().isNull());
    for (QLabel* l : {avvio.titolo(), avvio.sottotitolo()}) {
        QVERIFY(!l->autoFillBackground()); // drawn straight on the background
        QVERIFY(l->font().bold());
    }
}

void TestGuscio::avvioColFuoco() {
    // "Avvio" takes the keyboard's focus with the start screen, and shows the dotted focus mark:
    // a keyboard player sees that Space or Enter will press it.
    Banco banco;
    platform::ScreenStack finestra;
    auto* avvio = new SchermoAvvio({banco.sistema, finestra});
    const QImage senza = avvio->bottoneAvvio()->grab().toImage(); // not shown yet: no focus
    finestra.showScreen(avvio);
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    QCOMPARE(QApplication::focusWidget(), avvio->bottoneAvvio());
    const QString difetto =
        corniceDelFuoco(senza, avvio->bottoneAvvio()->grab().toImage(),
                        avvio->bottoneAvvio()->palette().color(QPalette::ButtonText).rgb());
    QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
}

void TestGuscio::nuovoNonTieneMaiLaTavola() {
    // From every board, every draw opens another board, and every other board can be reached.
    for (int corrente = 1; corrente <= 5; ++corrente) {
        QSet<int> raggiunte;
        for (int n = 1; n <= 5; ++n) {
            Guscio g;
            // apri() uses up its own two draws before nuovo() scripts three more, and a fresh
            // Guscio for each pair keeps one pair's script from reaching the next.
            SchermoTavola* nuova = g.nuovo(g.apri(corrente), n);
            QVERIFY(nuova);
            QVERIFY2(nuova->numeroTavola() != corrente,
                     qPrintable(QString("FormEs%1, n = %2").arg(corrente).arg(n)));
            QVERIFY(!g.banco.registro.esaurito);
            raggiunte.insert(nuova->numeroTavola());
            // n names board n wherever it is not the current board.
            if (n != corrente) {
                QCOMPARE(nuova->numeroTavola(), n);
            }
        }
        // Five draws lead to four boards because two of them meet. From board 2 the draws 1 to 5
        // open boards 1, 3, 3, 4 and 5, and the set keeps the repeated 3 once.
        QCOMPARE(raggiunte.size(), 4);
    }
    // The draw of the current board's own number opens the board after it, FormEs1 after
    // FormEs5.
    QCOMPARE(tavolaDopoNuovo(5, 5), 1);
    QCOMPARE(tavolaDopoNuovo(4, 4), 5);
    QCOMPARE(tavolaDopoNuovo(1, 1), 2);
}

void TestGuscio::nuovoEvitaLaTavolaCorrente() {
    // "Nuovo" never opens the current board again: the board after it comes up twice as often
    // as each of the other three.
    Banco banco;
    banco.seme(77);
    constexpr int N = 50000;
    for (int c = 1; c <= 5; ++c) {
        int conta[6] = {};
        for (int i = 0; i < N; ++i) {
            ++conta[tavolaDopoNuovo(c, banco.generatore.draw(5) + 1)];
        }
        QCOMPARE(conta[c], 0);
        for (int b = 1; b <= 5; ++b) {
            if (b == c) {
                continue;
            }
            // 2/5 for the board after the current one, 1/5 for the others; 6 deviations apart.
            const double p = b == c % 5 + 1 ? 0.4 : 0.2;
            const double margine = 6 * std::sqrt(N * p * (1 - p));
            QVERIFY2(
                std::abs(conta[b] - N * p) < margine,
                qPrintable(QString("from %1 to %2: %3 of %4").arg(c).arg(b).arg(conta[b]).arg(N)));
        }
    }
}

void TestGuscio::nuovoLasciaLaCorsaSenzaDomande() {
    Guscio g;
    Banco& banco = g.banco;
    SchermoTavola* tavola = g.apri(2);
    giocaMosse(banco, clicSu(*tavola), "L40 C4 L30 C3 L20");
    banco.estrai(4, 5); // board 5
    banco.estrai(0, 18);
    banco.estrai(0, 2); // green first
    tavola->menuNuovo()->trigger();
    SchermoTavola* nuova = g.tavolaAperta();
    QVERIFY(nuova);
    QCOMPARE(nuova->numeroTavola(), 5);
    QVERIFY(banco.registro.messaggi.isEmpty());
    const StatoCorsa& s = nuova->corsa().stato();
    QCOMPARE(caselleColorate(s), QString());
    QCOMPARE(caselleMostrate(*nuova), QString());
    QVERIFY(s.lancioAbilitato && s.rosso.inPartenza && s.verde.inPartenza);
    QVERIFY(s.dadi.vuoti());
    QCOMPARE(nuova->dadoSegno()->text() + nuova->dadoNumero()->text(), QString());
    QCOMPARE(nuova->dadoSegno()->faceColour(), colori::Verde);
    QCOMPARE(nuova->dadoNumero()->faceColour(), colori::Verde);
    QCOMPARE(nuova->corsa().PosRosso() + nuova->corsa().PosVerde(), 0);
    QVERIFY(QTest::qWaitForWindowActive(&g.finestra));
    QCOMPARE(QApplication::focusWidget(), nuova->casella(10));
}

void TestGuscio::sostituzioneMostraPrimaLaNuova() {
    Guscio g;
    SchermoTavola* vecchia = g.apri(1);
    QList<QWidget*> apertiAllaChiusura;
    bool nuovaVisibile = false;
    // Watches the old board from outside. It returns false, so the close event still reaches the
    // board and the change of boards runs its normal course.
    struct Spia : QObject {
        std::function<void()> allaChiusura;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) {
                allaChiusura();
            }
            return false;
        }
    } spia;
    spia.allaChiusura = [&] {
        // Both facts are copied during the close event itself, because once nuovo() returns the
        // old board is deleted and that moment can no longer be observed.
        apertiAllaChiusura = g.aperti();
        nuovaVisibile =
            g.finestra.currentWidget() != vecchia && g.finestra.currentWidget()->isVisible();
    };
    vecchia->installEventFilter(&spia);
    QPointer<SchermoTavola> vecchiaPtr = vecchia;

    SchermoTavola* nuova = g.nuovo(vecchia, 4);
    // While the old board closes, the new one is already on the screen beside it.
    QCOMPARE(apertiAllaChiusura.size(), 2);
    QVERIFY(nuovaVisibile);
    QVERIFY(vecchiaPtr.isNull());
    QVERIFY(nuova);
    QCOMPARE(g.aperti().size(), 1);
    QCOMPARE(finestre().size(), 1); // the replacement built no new window
}

void TestGuscio::rotazioniNonAccumulano() {
    Guscio g;
    // Seeded draws instead of a script, since 200 changes of board would need 600 scripted values.
    // For the same reason the first board is opened with apriTavola() and not with apri(), which
    // adds scripted draws.
    g.banco.seme(5);
    SchermoTavola* tavola = apriTavola(1, nullptr, g.gioco);
    auto ruota = [&](int volte) {
        for (int i = 0; i < volte; ++i) {
            tavola->menuNuovo()->trigger();
            // The board whose menu was just used is deleted by this call, so tavola must be
            // fetched again before the next turn.
            tavola = g.tavolaAperta();
            QVERIFY(tavola);
        }
    };
    ruota(2);
    // Counted after two changes and not at the start, so that widgets created once, on first use,
    // are already included. A single widget left behind per change would then add 198 to the
    // second count.
    const auto dopoDue = QApplication::allWidgets().size();
    ruota(198);
    QCOMPARE(QApplication::allWidgets().size(), dopoDue);
    QCOMPARE(g.finestra.count(), 1);
}

void TestGuscio::rafficaDiNuovo_data() {
    QTest::addColumn<QString>("come");
    QTest::newRow("clicks") << "mouse";
    QTest::newRow("F10 and Enter") << "tastiera";
}

void TestGuscio::rafficaDiNuovo() {
    // A thousand "Nuovo" queued at once, as a busy machine hands them over: one after the
    // other in one turn of the event loop, each to the board on show at that moment, as the
    // window delivers it. They open one board, with the draws of one "Nuovo", and leave no
    // board behind them.
    QFETCH(QString, come);
    Guscio g;
    SchermoTavola* prima = g.apri(1);
    QVERIFY(QTest::qWaitForWindowActive(&g.finestra));
    QWindow* finestra = g.finestra.windowHandle();
    const QPoint nuovo = prima->menuBar()->mapTo(
        &g.finestra, prima->menuBar()->actionGeometry(prima->menuNuovo()).center());
    int ora = 0; // the events' times, in ms: one a millisecond, as a burst comes
    const auto tasto = [&](Qt::Key k) {
        qt_handleKeyEvent(finestra, QEvent::KeyPress, k, Qt::NoModifier);
        qt_handleKeyEvent(finestra, QEvent::KeyRelease, k, Qt::NoModifier);
    };
    // Delivered at once, as the window's queue delivers them: not a turn of the event loop
    // between them (QTest's clicks and keys take one after each).
    const auto nuovoRichiesto = [&] {
        if (come == QLatin1String("mouse")) {
            const QPointF globale = finestra->mapToGlobal(nuovo);
            qt_handleMouseEvent(finestra, nuovo, globale, Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, Qt::NoModifier, ++ora);
            qt_handleMouseEvent(finestra, nuovo, globale, Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, ++ora);
        } else {
            tasto(Qt::Key_F10);
            tasto(Qt::Key_Return);
        }
    };
    const auto vive = [&g] {
        return g.finestra.findChildren<SchermoTavola*>(Qt::FindDirectChildrenOnly);
    };
    const auto estrazioni = g.banco.registro.eventi.size();
    g.banco.estrai(3, 5); // board 4
    g.banco.estrai(0, 18);
    g.banco.estrai(1, 2);
    for (int i = 0; i < 1000; ++i) {
        nuovoRichiesto();
    }
    // Board 4 on show, and the board it replaced, which goes when the turn is over.
    QCOMPARE(vive().size(), 2);
    QCOMPARE(g.banco.registro.eventi.mid(estrazioni),
             QStringList({"estrai 5", "estrai 18", "estrai 2"}));
    QVERIFY(!g.banco.registro.esaurito);
    auto* nuova = qobject_cast<SchermoTavola*>(g.finestra.currentWidget());
    QVERIFY(nuova && nuova != prima);
    QCOMPARE(nuova->numeroTavola(), 4);

    QCoreApplication::processEvents(); // the next turn
    QCOMPARE(vive(), QList<SchermoTavola*>({nuova}));
    QCOMPARE(g.aperti(), QList<QWidget*>({nuova}));

    // The board that came out of the burst answers the next "Nuovo" as any board does.
    g.banco.estrai(1, 5); // board 2
    g.banco.estrai(0, 18);
    g.banco.estrai(1, 2);
    nuovoRichiesto();
    SchermoTavola* dopo = g.tavolaAperta();
    QVERIFY(dopo);
    QCOMPARE(dopo->numeroTavola(), 2);
    QVERIFY(!g.banco.registro.esaurito);
}

void TestGuscio::iconaDellaFinestra() {
    Guscio g;
    const auto icona = [&g] {
        // QImage's == also compares the pixel format, so both sides are converted to the same one
        // and only the picture can make them differ.
        return g.finestra.windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage dado =
        immagineDado().forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage smiley =
        immagineSmiley().forDensity(1).toImage().convertToFormat(QImage::Format_ARGB32);
    // If the two pictures were equal, the icon checks below would pass without proving that the
    // icon changes.
    QVERIFY(dado != smiley);

    g.banco.registro.valori = {0.0};
    iniziaGioco(g.gioco);
    QCOMPARE(icona(), dado);

    // These draws can only be scripted now: iniziaGioco() has taken the single value for the start
    // colour, and the click below asks for board, colour and first mover.
    g.banco.estrai(0, 5);
    g.banco.estrai(0, 18);
    g.banco.estrai(0, 2);
    qobject_cast<SchermoAvvio*>(g.aperti().value(0))->bottoneAvvio()->click();
    SchermoTavola* tavola = g.tavolaAperta();
    QVERIFY(tavola);
    // Runs the pending events first, so that an icon change that passes through the event queue
    // has happened before the icon is read.
    QCoreApplication::processEvents();
    QCOMPARE(icona(), smiley);

    // Board after board, the window keeps the boards' icon.
    QVERIFY(g.nuovo(tavola, 4));
    QCoreApplication::processEvents();
    QCOMPARE(icona(), smiley);
}

void TestGuscio::informazioni() {
    Guscio g;
    SchermoTavola* tavola = g.apri(4);
    giocaMosse(g.banco, clicSu(*tavola), "L40 C4 L20");
    const Corsa prima = tavola->corsa();
    const int eventiPrima = g.banco.registro.eventi.size();

    tavola->menuInformazioni()->trigger();

    QCOMPARE(g.banco.registro.messaggi.size(), 1);
    const auto& m = g.banco.registro.messaggi.first();
    QCOMPARE(m.testo, QString("Morvantelli  \r\n ----------------------- \r\n") + SitoWeb +
                          "\r\nmail: " + IndirizzoMail);
    QCOMPARE(m.testo.split("\r\n").size(), 4);
    QCOMPARE(m.tasti, platform::MessageButtons::Ok);
    QCOMPARE(m.tipo, platform::MessageKind::Information);
    QCOMPARE(m.titolo, QString("Trevalo"));
    QVERIFY(tavola->corsa() == prima);
    QCOMPARE(g.banco.registro.eventi.size(), eventiPrima + 1); // the message, nothing else
}

void TestGuscio::uscita_data() {
    QTest::addColumn<platform::MessageAnswer>("risposta");
    QTest::addColumn<bool>("fine");
    QTest::newRow("No: the race goes on") << platform::MessageAnswer::No << false;
    QTest::newRow("Yes: the program ends") << platform::MessageAnswer::Yes << true;
}

void TestGuscio::uscita() {
    QFETCH(platform::MessageAnswer, risposta);
    QFETCH(bool, fine);
    Guscio g;
    SchermoTavola* tavola = g.apri(3);
    giocaMosse(g.banco, clicSu(*tavola), "L20 C2 L30");
    const Corsa prima = tavola->corsa();
    g.banco.registro.risposte = {risposta};
    g.banco.registro.eventi.clear();

    tavola->menuEsci()->trigger();

    QCOMPARE(g.banco.registro.messaggi.size(), 1);
    const auto& m = g.banco.registro.messaggi.first();
    QCOMPARE(m.testo, QString("Vuoi uscire dal programma?"));
    QCOMPARE(m.tasti, platform::MessageButtons::YesNo);
    QCOMPARE(m.tipo, platform::MessageKind::Question);
    QCOMPARE(m.titolo, QString("Trevalo"));
    QCOMPARE(g.banco.registro.eventi.contains("fine"), fine);
    QCOMPARE(g.banco.registro.eventi.size(), fine ? 2 : 1);
    QVERIFY(tavola->corsa() == prima);
}

void TestGuscio::chiusuraDalDesktopSenzaDomanda() {
    Guscio g;
    QPointer<SchermoTavola> tavola = g.apri(1);
    // Closing the window takes the board with it and does not go through "Esci", so no message may
    // appear in the log.
    g.finestra.close(); // e.g. the desktop's close-window key
    QCoreApplication::processEvents();
    eliminaChiusi();
    QVERIFY(g.banco.registro.messaggi.isEmpty());
    QVERIFY(tavola.isNull());
    // g is still alive here, so its window object exists; it drops out of finestre() because it is
    // hidden.
    QVERIFY(finestre().isEmpty());

    // A last screen that goes by itself takes the window with it.
    Guscio h;
    // The opposite direction: the screen closes, and the window must follow. The deletion is
    // delivered first and the other events after it, so the window has had its chance to react to
    // losing its last screen.
    h.apri(2)->close();
    eliminaChiusi();
    QCoreApplication::processEvents();
    QVERIFY(!h.finestra.isVisible());
    QVERIFY(finestre().isEmpty());
}

void TestGuscio::domandaDiUscitaSoloSiONo() {
    // The real box: only Yes and No; Escape and a close request leave it open; Enter answers
    // Yes.
    platform::ModalMessageBox box;
    bool apertaDopoEscEChiusura = false;
    QList<QMessageBox::StandardButton> bottoni;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        for (QAbstractButton* b : w->buttons()) {
            bottoni << w->standardButton(b);
        }
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        apertaDopoEscEChiusura = w->isVisible();
        QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(box.show("Vuoi uscire dal programma?", platform::MessageButtons::YesNo,
                      platform::MessageKind::Question, "Trevalo"),
             platform::MessageAnswer::Yes);
    QVERIFY(apertaDopoEscEChiusura);
    std::sort(bottoni.begin(), bottoni.end());
    QCOMPARE(bottoni, QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));

    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        w->button(QMessageBox::No)->click();
    });
    QCOMPARE(box.show("Vuoi uscire dal programma?", platform::MessageButtons::YesNo,
                      platform::MessageKind::Question, "Trevalo"),
             platform::MessageAnswer::No);

    // No from the keyboard (Tab to it, Space), then the question again: Enter is Yes again.
    for (const auto& [tasti, risposta] :
         {std::pair{QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Space}, platform::MessageAnswer::No},
          std::pair{QList<Qt::Key>{Qt::Key_Return}, platform::MessageAnswer::Yes}}) {
        QTimer::singleShot(0, [tasti = tasti] {
            auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QCOMPARE(w->focusWidget(), w->button(QMessageBox::Yes)); // however it was answered
            for (Qt::Key k : tasti) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, k);
            }
        });
        QCOMPARE(box.show("Vuoi uscire dal programma?", platform::MessageButtons::YesNo,
                          platform::MessageKind::Question, "Trevalo"),
                 risposta);
    }

    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        QCOMPARE(w->buttons().size(), 1);
        QTest::keyClick(w, Qt::Key_Escape); // an OK box closes with Escape like any other
    });
    QCOMPARE(box.show(testoInformazioni(), platform::MessageButtons::Ok,
                      platform::MessageKind::Information, "Trevalo"),
             platform::MessageAnswer::Ok);
}

void TestGuscio::messaggioSopraMessaggio() {
    // A message asked for while the same kind of box is open goes on top of it, and each box
    // answers for itself; the box is then shown again, with its new text.
    QWidget finestra;
    finestra.show();
    finestra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    platform::ModalMessageBox box;
    QStringList aperti;
    QTimer::singleShot(0, [&] {
        auto* primo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(primo);
        aperti << primo->text();
        QTimer::singleShot(0, [&] {
            auto* secondo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(secondo && secondo != primo);
            aperti << secondo->text();
            secondo->defaultButton()->click();
        });
        box.show("secondo", platform::MessageButtons::Ok, platform::MessageKind::Information,
                 "Trevalo");
        primo->defaultButton()->click();
    });
    QCOMPARE(box.show("primo", platform::MessageButtons::Ok, platform::MessageKind::Information,
                      "Trevalo"),
             platform::MessageAnswer::Ok);
    QCOMPARE(aperti, QStringList({"primo", "secondo"}));

    QString terzo;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        terzo = w->text();
        w->defaultButton()->click();
    });
    box.show("terzo", platform::MessageButtons::Ok, platform::MessageKind::Information, "Trevalo");
    QCOMPARE(terzo, QString("terzo"));
}

void TestGuscio::iconeDeiMessaggi_data() {
    QTest::addColumn<platform::MessageButtons>("tasti");
    QTest::addColumn<platform::MessageKind>("tipo");
    QTest::addColumn<int>("icona");
    QTest::newRow("the win message: exclamation")
        << platform::MessageButtons::Ok << platform::MessageKind::Exclamation
        << int(QMessageBox::Warning);
    QTest::newRow("the information message")
        << platform::MessageButtons::Ok << platform::MessageKind::Information
        << int(QMessageBox::Information);
    QTest::newRow("the exit question")
        << platform::MessageButtons::YesNo << platform::MessageKind::Question
        << int(QMessageBox::Question);
    QTest::newRow("a plain message")
        << platform::MessageButtons::Ok << platform::MessageKind::Plain << int(QMessageBox::NoIcon);
}

void TestGuscio::iconeDeiMessaggi() {
    QFETCH(platform::MessageButtons, tasti);
    QFETCH(platform::MessageKind, tipo);
    int icona = -1;
    QString titolo;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        icona = w->icon();
        titolo = w->windowTitle();
        w->defaultButton()->click();
    });
    platform::ModalMessageBox().show("testo", tasti, tipo, "Trevalo");
    QTEST(icona, "icona");
    QCOMPARE(titolo, QString("Trevalo"));
}

void TestGuscio::bottoniNellaLinguaDelDesktop() {
    QTranslator italiano;
    if (!italiano.load(QLocale(QLocale::Italian), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QSKIP("Qt's Italian translations are not installed");
    }
    QApplication::installTranslator(&italiano);
    QStringList testi;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        testi << w->button(QMessageBox::Yes)->text().remove('&')
              << w->button(QMessageBox::No)->text().remove('&');
        w->button(QMessageBox::No)->click();
    });
    platform::ModalMessageBox().show("Vuoi uscire dal programma?", platform::MessageButtons::YesNo,
                                     platform::MessageKind::Question, "Trevalo");
    QApplication::removeTranslator(&italiano);
    QCOMPARE(testi, QStringList({QString::fromUtf8("Sì"), "No"}));
}

void TestGuscio::italianoSuOgniDesktop_data() {
    QTest::addColumn<QString>("lingua");
    for (const char* lingua : {"it_IT", "de_DE", "en_US", "ar_EG", "he_IL"}) {
        QTest::newRow(lingua) << lingua;
    }
}

void TestGuscio::italianoSuOgniDesktop() {
    // The game as the program prepares it, on a desktop in another language: the box's buttons
    // say "Sì" and "No", and nothing is mirrored, not even where the language is written right
    // to left.
    QFETCH(QString, lingua);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_it.qm"))) {
        QSKIP("Qt's Italian translations are not installed");
    }
    const QLocale prima;
    QLocale::setDefault(QLocale(lingua));
    preparaApplicazione(*qApp);
    QCoreApplication::processEvents(); // the change of language reaches every widget
    QStringList testi;
    Qt::LayoutDirection verso = Qt::RightToLeft;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(w);
        testi << w->button(QMessageBox::Yes)->text().remove('&')
              << w->button(QMessageBox::No)->text().remove('&');
        verso = w->layoutDirection();
        w->button(QMessageBox::No)->click();
    });
    platform::ModalMessageBox().show("Vuoi uscire dal programma?", platform::MessageButtons::YesNo,
                                     platform::MessageKind::Question, "Trevalo");
    QLocale::setDefault(prima);
    QCOMPARE(testi, QStringList({QString::fromUtf8("Sì"), "No"}));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(verso, Qt::LeftToRight);
}

// The .moc include has to follow, because a class with Q_OBJECT that is declared in a .cpp file
// needs its generated code in the same file.
QTEST_MAIN(TestGuscio)
#include "test_guscio.moc"
