// The board screen under the mouse and the keyboard: where a click lands, what a click that
// lands nowhere does, and the keys that press a button.

#include "tavola_di_prova.h"

using namespace prova;

// Drives the board with synthetic mouse and key events and checks both what the screen shows and
// what the race holds. Each slot has a _data partner that Qt Test calls first; the slot then runs
// once per row, on a new Tavola, so no row inherits another's race. A row's script is played
// through gioca to reach a known position, then a single click, press or key follows. Tests of
// input that must do nothing compare the race with a copy taken beforehand.
class TestTavolaClic : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots; if it fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void clicSullaPartenza_data();
    void clicSullaPartenza();
    void rilascioSenzaPressioneNonEClic_data();
    void rilascioSenzaPressioneNonEClic();
    void strisciaTraLe11ELe12_data();
    void strisciaTraLe11ELe12();
    void clicSenzaEffetto_data();
    void clicSenzaEffetto();
    void tastieraPremeIlBottone_data();
    void tastieraPremeIlBottone();
};

void TestTavolaClic::clicSullaPartenza_data() {
    QTest::addColumn<QPoint>("punto");
    QTest::newRow("red token") << tw(480, 360, 735, 375).center();
    QTest::newRow("green token") << tw(480, 840, 735, 375).center();
    // bottomRight() is the last pixel inside a QRect, so this row tests the very corner of the
    // box.
    QTest::newRow("white of the start box") << tw(360, 240, 1095, 1095).bottomRight();
}

void TestTavolaClic::clicSullaPartenza() {
    QFETCH(QPoint, punto);
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    // No child is found here, although the surface has a start box button for the keyboard: the
    // mouse click must be handled by the surface itself.
    QCOMPARE(f.superficie()->childAt(punto), nullptr);
    QSignalSpy partenze(f.superficie(), &SuperficieTavola::partenzaCliccata);

    t.clicca(punto);

    // Red, in the start box, passes the turn without rolling.
    QCOMPARE(partenze.count(), 1);
    QCOMPARE(f.corsa().turno(), Giocatore::Verde);
    QCOMPARE(f.dadoSegno()->faceColour(), colori::Verde);
}

void TestTavolaClic::rilascioSenzaPressioneNonEClic_data() {
    QTest::addColumn<QPoint>("premi");
    QTest::addColumn<QPoint>("rilascia");
    // With Red to move from the start box, a click here would pass the turn, so a wrongly accepted
    // press or release shows in the race.
    const QPoint box = layout_tavola::partenza().center();
    const QPoint fuori = tw(1950, 3750); // the background
    QTest::newRow("pressed on the background, released in the box") << fuori << box;
    QTest::newRow("pressed in the box, released on the background") << box << fuori;
    QTest::newRow("pressed on square 1, released in the box")
        << tw(1560, 360, 855, 855).center() << box;
}

void TestTavolaClic::rilascioSenzaPressioneNonEClic() {
    QFETCH(QPoint, premi);
    QFETCH(QPoint, rilascia);
    Tavola t;
    t.gioca("R");
    const Corsa prima = t.f().corsa();
    QSignalSpy partenze(t.f().superficie(), &SuperficieTavola::partenzaCliccata);
    QWindow* finestra = t.finestra.windowHandle();
    // The events go to the window, not to a chosen widget, so that Qt decides who receives the
    // release after the press. Hence mapTo: the points are in surface coordinates, and the surface
    // lies below the menu bar.
    QTest::mousePress(finestra, Qt::LeftButton, {}, t.f().superficie()->mapTo(&t.finestra, premi));
    QTest::mouseRelease(finestra, Qt::LeftButton, {},
                        t.f().superficie()->mapTo(&t.finestra, rilascia));
    QCOMPARE(partenze.count(), 0);
    QVERIFY(t.f().corsa() == prima);
}

void TestTavolaClic::tastieraPremeIlBottone_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("caselle"); // after the key
    QTest::addColumn<QString>("dadi");

    // Three keys by four buttons give twelve rows. The keys are cast to int because QFETCH needs
    // exactly the type the column was declared with.
    for (const auto& [nome, tasto] :
         {std::pair{"Space", int(Qt::Key_Space)}, std::pair{"Return", int(Qt::Key_Return)},
          std::pair{"Enter", int(Qt::Key_Enter)}}) {
        // Dice are written sign|number: "|" means both are blank after an accepted move, while
        // "+|4" in the next row means the refused square left the roll standing.
        QTest::addRow("%s on the target square", nome) << "R L40"
                                                       << "casella 4" << tasto << "R4"
                                                       << "|";
        QTest::addRow("%s on a wrong square", nome) << "R L40"
                                                    << "casella 5" << tasto << ""
                                                    << "+|4";
        QTest::addRow("%s on the roll button", nome) << "R"
                                                     << "lancio" << tasto << ""
                                                     << "+|2";
        // Red rolled minus 4 from square 4: back to the start box.
        QTest::addRow("%s on the start box", nome) << "R L40 C4 L20 C2 L41"
                                                   << "partenza" << tasto << "V2"
                                                   << "|";
    }
}

void TestTavolaClic::tastieraPremeIlBottone() {
    QFETCH(QString, script);
    QFETCH(QString, bottone);
    QFETCH(int, tasto);
    Tavola t;
    t.gioca(script);
    // setFocus gives real keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    // "casella " has eight characters, so mid(8) leaves the number: "casella 5" gives 5.
    QWidget* b = bottone == "lancio"     ? static_cast<QWidget*>(t.f().bottoneLancio())
                 : bottone == "partenza" ? t.f().superficie()->casellaDiPartenza()
                                         : t.f().casella(bottone.mid(8).toInt());
    b->setFocus();
    // Number first, then sign: 2 and 0 make the "+|2" of the roll button rows. The other rows do
    // not roll.
    t.banco.estrai(2, 6);
    t.banco.estrai(0, 3);
    QTest::keyClick(b, Qt::Key(tasto));
    QTEST(caselleMostrate(t.f()), "caselle");
    QTEST(t.f().dadoSegno()->text() + "|" + t.f().dadoNumero()->text(), "dadi");
    QCOMPARE(caselleColorate(t.f().corsa().stato()), caselleMostrate(t.f()));
    QCOMPARE(dadiScritti(t.f().corsa().stato().dadi),
             t.f().dadoSegno()->text() + "|" + t.f().dadoNumero()->text());
}

void TestTavolaClic::strisciaTraLe11ELe12_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("y"); // on the column of squares 11 and 12
    QTest::addColumn<QString>("bersaglio");
    QTest::addColumn<QString>("caselle");

    // Square 12 covers the lowest 135 twips of square 11: y 184 to 192.
    const QString a11 = "R L50 C5 P L50 C10 P L10";
    // Red goes to 5 and 10 while Green passes from the start box; the last roll, 2, makes 12 the
    // target. In a11 it is 1, for 11.
    const QString a12 = "R L50 C5 P L50 C10 P L20";
    QTest::newRow("strip, target 12: accepted") << a12 << 188 << "casella 12"
                                                << "R12";
    QTest::newRow("strip top, target 12: accepted") << a12 << 184 << "casella 12"
                                                    << "R12";
    QTest::newRow("strip bottom, target 12: accepted") << a12 << 192 << "casella 12"
                                                       << "R12";
    // The upper button takes the click, so Red stays on 10 even though the point also lies within
    // square 11.
    QTest::newRow("strip, target 11: lands on 12, ignored") << a11 << 188 << "casella 12"
                                                            << "R10";
    QTest::newRow("just above the strip, target 11") << a11 << 183 << "casella 11"
                                                     << "R11";
}

void TestTavolaClic::strisciaTraLe11ELe12() {
    QFETCH(QString, script);
    QFETCH(int, y);
    QFETCH(QString, bersaglio);
    QFETCH(QString, caselle);
    Tavola t;
    t.gioca(script);
    // The column starts at 8280 / 15 = 552 and is 57 pixels wide, so 580 is its middle.
    const QPoint p(8280 / 15 + 28, y);
    QCOMPARE(nomeDi(t.f(), t.f().superficie()->childAt(p)), bersaglio);

    t.clicca(p);

    QCOMPARE(caselleMostrate(t.f()), caselle);
    QCOMPARE(caselleColorate(t.f().corsa().stato()), caselle);
}

void TestTavolaClic::clicSenzaEffetto_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("punto");

    // The dice are real buttons; the panel, cube edges and background are painted on the surface.
    // The last point has x = 100, between the start box, which ends at 96, and square 1, which
    // starts at 104.
    const struct {
        const char* nome;
        QPoint punto;
    } punti[] = {
        {"sign die", tw(3360, 3840, 855, 855).center()},
        {"number die", tw(5160, 3840, 855, 855).center()},
        {"dice panel", tw(3000, 3360, 3735, 1695).bottomLeft() + QPoint(10, -10)},
        {"cube edge Line4", tw(4020, 3600)},
        {"cube edge Line12", tw(6240, 4000)},
        {"background", tw(1950, 3750)},
        {"background beside the start box", tw(1500, 1000)},
    };
    for (const auto& p : punti) {
        // Red is on 4 and Green has yet to roll; in the second script Green has rolled 2 and owes
        // a click on square 2.
        QTest::newRow(qPrintable(QString(p.nome) + ", ready to roll")) << "R L40 C4" << p.punto;
        QTest::newRow(qPrintable(QString(p.nome) + ", waiting for the square"))
            << "R L40 C4 L20" << p.punto;
    }
}

void TestTavolaClic::clicSenzaEffetto() {
    QFETCH(QString, script);
    QFETCH(QPoint, punto);
    Tavola t;
    t.gioca(script);
    SchermoTavola& f = t.f();
    const QWidget* sotto = f.superficie()->childAt(punto);
    // Guards the table: a point that slipped onto a square or the roll button would test something
    // else.
    QVERIFY(!sotto || sotto == f.dadoSegno() || sotto == f.dadoNumero());
    const Corsa prima = f.corsa();
    // Copied before the click, so that a stray sound, draw or message is caught even if the race
    // stays equal.
    const QStringList eventi = t.banco.registro.eventi;
    QSignalSpy partenze(f.superficie(), &SuperficieTavola::partenzaCliccata);

    t.clicca(punto);

    QVERIFY(f.corsa() == prima);
    QCOMPARE(t.banco.registro.eventi, eventi);
    QCOMPARE(partenze.count(), 0);
}

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TestTavolaClic)
#include "test_tavola_clic.moc"
