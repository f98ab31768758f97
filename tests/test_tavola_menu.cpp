// The board screen's menu and its message boxes: nothing but "Nuovo" restarts a race, the
// board takes no input under a box, and the menu from the keyboard.

#include "tavola_di_prova.h"

using namespace prova;

class TestTavolaMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void menuFermoSottoUnMessaggio();
    void messaggioNonRiavvia_data();
    void messaggioNonRiavvia();
    void attivazioneNonRiavvia();
    void menuDallaTastiera_data();
    void menuDallaTastiera();
};

namespace {

// The real modal box, answered a moment after it opens; over the window when it has one.
class BoxChiuso final : public platform::MessageBox {
public:
    int aperti = 0;
    QWidget* finestra = nullptr;
    bool menuAccesoSotto = false; // a menu item lit beneath the open box
    platform::MessageAnswer show(const QString& text, platform::MessageButtons buttons,
                                 platform::MessageKind kind, const QString& title) override {
        QTimer chiudi;
        QObject::connect(&chiudi, &QTimer::timeout, [this, &chiudi] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++aperti;
                if (finestra) {
                    for (const QMenuBar* barra : finestra->findChildren<QMenuBar*>()) {
                        menuAccesoSotto = menuAccesoSotto || barra->activeAction();
                    }
                }
                chiudi.stop();
                box->button(QMessageBox::Ok)->click();
            }
        });
        chiudi.start(10);
        platform::ModalMessageBox box;
        box.setOwner(finestra);
        return box.show(text, buttons, kind, title);
    }
};

} // namespace

void TestTavolaMenu::menuFermoSottoUnMessaggio() {
    // While a message box is open the board takes no input: not even a menu item reached
    // from the keyboard.
    Tavola t;
    t.gioca("R L40");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    QSignalSpy nuovo(&f, &SchermoTavola::nuovoRichiesto);
    QSignalSpy informazioni(&f, &SchermoTavola::informazioniRichieste);
    QSignalSpy uscita(&f, &SchermoTavola::uscitaRichiesta);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        f.menuNuovo()->trigger();
        f.menuInformazioni()->trigger();
        f.menuEsci()->trigger();
        box->defaultButton()->click();
    });
    platform::ModalMessageBox().show("IL ROSSO HA VINTO", platform::MessageButtons::Ok,
                                     platform::MessageKind::Exclamation, "Trevalo");
    QCOMPARE(nuovo.count() + informazioni.count() + uscita.count(), 0);
    // With the box closed, the menu answers again.
    f.menuInformazioni()->trigger();
    QCOMPARE(informazioni.count(), 1);
}

void TestTavolaMenu::messaggioNonRiavvia_data() {
    QTest::addColumn<bool>("boxVero");
    QTest::addColumn<QString>("come");
    QTest::newRow("information from the menu bar, scripted box") << false << "menu";
    QTest::newRow("information from the menu bar, real box") << true << "menu";
    QTest::newRow("win message, scripted box") << false << "vittoria";
    QTest::newRow("win message, real box") << true << "vittoria";
}

void TestTavolaMenu::messaggioNonRiavvia() {
    QFETCH(bool, boxVero);
    QFETCH(QString, come);
    Tavola t;
    SchermoTavola& f = t.f();
    QObject::connect(&f, &SchermoTavola::informazioniRichieste, &f,
                     [&t] { mostraInformazioni(t.banco.messaggi); });
    t.gioca(come == QLatin1String("menu") ? QStringLiteral("R L40 C4 L20 C2 L30")
                                          : RossoA30 + " P L10");
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    const Corsa prima = f.corsa();
    const QStringList eventi = t.banco.registro.eventi;
    BoxChiuso* vero = nullptr;
    if (boxVero) {
        auto box = std::make_unique<BoxChiuso>();
        vero = box.get();
        t.banco.messaggi.vero = std::move(box); // the bench logs it, the real box answers
    }

    if (come == QLatin1String("menu")) {
        const QRect voce = f.menuBar()->actionGeometry(f.menuInformazioni());
        QVERIFY(voce.isValid());
        QTest::mouseClick(f.window()->windowHandle(), Qt::LeftButton, {},
                          f.menuBar()->mapTo(f.window(), voce.center()));
    } else {
        t.clicca(f.bottoneVittoria()->geometry().center());
    }

    const QString testo = come == QLatin1String("menu") ? testoInformazioni() : "IL ROSSO HA VINTO";
    QStringList nuovi = t.banco.registro.eventi.mid(eventi.size());
    if (boxVero) {
        QCOMPARE(vero->aperti, 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
    QCOMPARE(nuovi.value(0), "messaggio " + testo);
    nuovi.removeFirst();
    if (come == QLatin1String("vittoria")) {
        QCOMPARE(nuovi.value(0), QString("suono /giochi/trevalo/suoni/vinto.wav"));
        nuovi.removeFirst();
    }
    QCOMPARE(nuovi, QStringList()); // nothing drawn
    // Only the claim's own change: the winner's square cleared, the button in their colour.
    StatoCorsa dopo = f.corsa().stato();
    if (come == QLatin1String("vittoria")) {
        QCOMPARE(dopo.vincitore, Giocatore::Rosso);
        QCOMPARE(dopo.rosso.casella, std::nullopt);
        QCOMPARE(f.bottoneVittoria()->faceColour(), colori::Rosso);
        QCOMPARE(f.casella(30)->faceColour(), colori::Grigio);
        dopo.vincitore = prima.stato().vincitore;
        dopo.rosso.casella = prima.stato().rosso.casella;
    }
    QVERIFY(dopo == prima.stato());
    QCOMPARE(f.corsa().turno(), prima.turno());
    QCOMPARE(f.corsa().PosRosso(), prima.PosRosso());
    QCOMPARE(f.corsa().PosVerde(), prima.PosVerde());

    // Back on the board, the race goes on where it was.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    if (come == QLatin1String("menu")) {
        t.clicca(f.casella(7)->geometry().center());
        QCOMPARE(caselleMostrate(f), QString("V2 R7"));
    } else {
        // The claim can be made again.
        auto aperti = [&] { return t.banco.registro.messaggi.size(); };
        const auto primi = aperti();
        t.clicca(f.bottoneVittoria()->geometry().center());
        QCOMPARE(aperti(), primi + 1);
    }
}

void TestTavolaMenu::attivazioneNonRiavvia() {
    Tavola t;
    t.gioca("R L40 C4 L20 C2 L30");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    const Corsa prima = f.corsa();
    const QStringList eventi = t.banco.registro.eventi;

    QEvent via(QEvent::WindowDeactivate);
    QApplication::sendEvent(f.window(), &via);
    QEvent torna(QEvent::WindowActivate);
    QApplication::sendEvent(f.window(), &torna);

    QWidget altra;
    altra.setGeometry(100, 100, 200, 100);
    altra.show();
    altra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&altra));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    QVERIFY(f.corsa() == prima);
    QCOMPARE(t.banco.registro.eventi, eventi);
    // The race goes on: red's click on 7 is accepted.
    t.clicca(f.casella(7)->geometry().center());
    QCOMPARE(caselleMostrate(f), QString("V2 R7"));
}

void TestTavolaMenu::menuDallaTastiera_data() {
    QTest::addColumn<QString>("tasti"); // after the first, which puts the keyboard on the menu
    QTest::addColumn<int>("informazioni");
    QTest::newRow("F10, Escape") << "F10 Escape" << 0;
    QTest::newRow("F10, F10 again") << "F10 F10" << 0;
    QTest::newRow("F10, Right, Enter: Informazioni") << "F10 Right Return" << 1;
    QTest::newRow("lone Alt, Escape") << "Alt Escape" << 0;
    QTest::newRow("lone Alt, F10") << "Alt F10" << 0;
    QTest::newRow("lone Alt, Right, Enter: Informazioni") << "Alt Right Return" << 1;
}

void TestTavolaMenu::menuDallaTastiera() {
    // F10 or a lone Alt puts the keyboard on the menu bar, on "Nuovo"; Escape, F10 or a chosen
    // item gives it back to the control that had it.
    QFETCH(QString, tasti);
    QFETCH(int, informazioni);
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    QSignalSpy chieste(&f, &SchermoTavola::informazioniRichieste);
    // The box opens with the menu's keyboard still on the item: it must not take the focus
    // back to the menu bar when it closes.
    BoxChiuso box;
    box.finestra = &t.finestra;
    QObject::connect(&f, &SchermoTavola::informazioniRichieste, &f,
                     [&box] { mostraInformazioni(box); });
    f.bottoneLancio()->setFocus(Qt::TabFocusReason);
    // The mouse over "Nuovo", as the menu bar shows it before and after the keys.
    const QPoint nuovo = f.menuBar()->actionGeometry(f.menuNuovo()).center();
    QTest::mouseMove(f.menuBar(), nuovo);
    const QImage sottoIlMouse = f.menuBar()->grab().toImage();
    QTest::mouseMove(f.menuBar(), nuovo + QPoint(0, 50));
    const QHash<QString, Qt::Key> tasto = {{"F10", Qt::Key_F10},
                                           {"Alt", Qt::Key_Alt},
                                           {"Escape", Qt::Key_Escape},
                                           {"Right", Qt::Key_Right},
                                           {"Return", Qt::Key_Return}};
    const QStringList sequenza = tasti.split(' ');
    for (int i = 0; i < sequenza.size(); ++i) {
        const Qt::Key k = tasto.value(sequenza[i]);
        QTest::keyClick(t.finestra.windowHandle(), k,
                        k == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        if (i == 0) {
            QCOMPARE(QApplication::focusWidget(), f.menuBar());
            QCOMPARE(f.menuBar()->activeAction(), f.menuNuovo());
        } else if (sequenza[i] == "Right") {
            QCOMPARE(f.menuBar()->activeAction(), f.menuInformazioni());
        }
    }
    QTRY_COMPARE(QApplication::focusWidget(), f.bottoneLancio()); // the window active again
    QCOMPARE(f.menuBar()->activeAction(), nullptr);
    QCOMPARE(chieste.count(), informazioni);
    QCOMPARE(box.aperti, informazioni);
    QVERIFY(!box.menuAccesoSotto); // the chosen item is not left lit over its box
    QTest::mouseMove(f.menuBar(), nuovo);
    QCOMPARE(f.menuBar()->grab().toImage(), sottoIlMouse);
}

QTEST_MAIN(TestTavolaMenu)
#include "test_tavola_menu.moc"
