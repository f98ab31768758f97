// What the board screen shows and says: the colours of the squares and dice, the board as built
// and the background of every palette row, the pictures, and the names, descriptions and
// notices for a screen reader, with the focus mark.

#include "comparse.h"
#include "tavola_di_prova.h"

using namespace prova;

class TestTavolaAspetto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void coloriDelleCaselle_data();
    void coloriDelleCaselle();
    void dadiVuotiAllApertura();
    void comeCostruita();
    void sfondoDiOgniRiga();
    void immaginiNitideAlDoppio();
    void nomiPerChiNonVede();
    void avvisiPerChiNonVede();
    void partenzaColFuoco();
    void bottoniColFuoco_data();
    void bottoniColFuoco();
    void immaginiENomiDiOgniTavola_data();
    void immaginiENomiDiOgniTavola();
};

void TestTavolaAspetto::coloriDelleCaselle_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("casella");
    QTest::addColumn<uint>("colore");

    QTest::newRow("free square on a new board") << "R" << 4 << uint(colori::Grigio);
    QTest::newRow("red's square") << "R L40 C4" << 4 << uint(colori::Rosso);
    QTest::newRow("green's square") << "R L40 C4 L20 C2" << 2 << uint(colori::Verde);
    QTest::newRow("red still on 4 while green moves")
        << "R L40 C4 L20 C2" << 4 << uint(colori::Rosso);
    QTest::newRow("red moved on: 4 free again")
        << "R L40 C4 L20 C2 L10 C5" << 4 << uint(colori::Grigio);
    QTest::newRow("red back to the start: 4 free")
        << "R L40 C4 L20 C2 L41 P" << 4 << uint(colori::Grigio);
    QTest::newRow("a square painted twice") << "R L40 C4 P L01 C4" << 4 << uint(colori::Rosso);
    QTest::newRow("square 30") << RossoA30 << 30 << uint(colori::Rosso);
}

void TestTavolaAspetto::coloriDelleCaselle() {
    QFETCH(QString, script);
    QFETCH(int, casella);
    QFETCH(uint, colore);
    Tavola t;
    t.gioca(script);
    QVERIFY(!t.banco.registro.esaurito);
    platform::GraphicalButton* b = t.f().casella(casella);

    QCOMPARE(nomeColore(b->faceColour()), nomeColore(colore));
    QCOMPARE(b->faceColour(), Rgb(colore));
    const QString difetto = facciaNonUniforme(b, colore);
    QVERIFY2(difetto.isEmpty(), qPrintable(difetto));

    // Whatever colour is written is the colour read back and shown.
    for (Rgb c : {Rgb(0x010203), Rgb(0xFEFDFC), colori::Verde, colori::Rosso, colori::Grigio}) {
        b->setFaceColour(c);
        QCOMPARE(b->faceColour(), c);
        const QString d = facciaNonUniforme(b, c);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
}

void TestTavolaAspetto::dadiVuotiAllApertura() {
    // As built the dice read "+" and "2"; the race blanks them before the board is seen.
    for (const char* primo : {"R", "V"}) {
        Tavola t;
        QCOMPARE(t.f().dadoSegno()->text(), QString("+"));
        t.gioca(primo);
        const Rgb mover = QByteArray(primo) == "R" ? colori::Rosso : colori::Verde;
        for (platform::GraphicalButton* d : {t.f().dadoSegno(), t.f().dadoNumero()}) {
            QCOMPARE(d->text(), QString());
            QCOMPARE(d->faceColour(), mover);
            const QString difetto = facciaNonUniforme(d, mover); // no glyph anywhere
            QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
        }
        QVERIFY(t.f().bottoneLancio()->isEnabled());
    }
}

void TestTavolaAspetto::comeCostruita() {
    // Until its first race a board shows the faces and colours it is built with: button-face
    // squares, dice and win button, "+" and "2", the cyan background.
    Tavola t;
    t.finestra.showScreen(t.form);
    SchermoTavola& f = t.f();
    const QImage schermo = f.superficie()->grab().toImage();
    for (int i = 1; i <= NumeroCaselle; ++i) {
        QCOMPARE(f.casella(i)->faceColour(), colori::FacciaPulsante);
        QCOMPARE(f.casella(i)->accessibleDescription(), QString("libera"));
    }
    for (platform::GraphicalButton* d : {f.dadoSegno(), f.dadoNumero()}) {
        QCOMPARE(d->faceColour(), colori::FacciaPulsante);
    }
    QCOMPARE(f.dadoSegno()->text() + f.dadoNumero()->text(), QString("+2"));
    QCOMPARE(f.bottoneVittoria()->faceColour(), colori::FacciaPulsante);
    QCOMPARE(f.bottoneVittoria()->accessibleDescription(), QString());
    QCOMPARE(Rgb(schermo.pixel(tw(1950, 3750)) & 0xFFFFFF), Rgb(0x00FFFF));
}

void TestTavolaAspetto::sfondoDiOgniRiga() {
    // A new race colours the board from the boards' palette at the drawn row, whatever the
    // row: where the two palettes differ the start screen's would show.
    for (int riga = 1; riga <= RigheSfondo; ++riga) {
        Tavola t;
        t.finestra.showScreen(t.form);
        t.banco.estrai(riga - 1, 18);
        t.banco.estrai(0, 2);
        t.f().iniziaCorsa();
        QVERIFY(!t.banco.registro.esaurito);
        QCOMPARE(t.f().corsa().stato().rigaSfondo, riga);
        const QImage schermo = t.f().superficie()->grab().toImage();
        QCOMPARE(nomeColore(schermo.pixel(tw(1950, 3750)) & 0xFFFFFF),
                 nomeColore(palette::colore(palette::ColoriTavola, riga)));
    }
}

void TestTavolaAspetto::immaginiNitideAlDoppio() {
    // Drawn for a screen at 200 %, a square shows its picture's 64 x 64 rendering pixel for
    // pixel, not the 32 x 32 icon enlarged.
    Tavola t;
    t.gioca("R");
    platform::GraphicalButton* b = t.f().casella(4);
    QImage schermo(b->size() * 2, QImage::Format_ARGB32_Premultiplied);
    schermo.setDevicePixelRatio(2);
    schermo.fill(Qt::transparent);
    b->render(&schermo);
    const QImage atteso =
        b->picture().forDensity(2).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(atteso.size(), QSize(64, 64));
    // Centred in the face inside the two-pixel bevel: (57 - 4 - 32) / 2 + 2 = 12.
    const QPoint origine(24, 24);
    int confrontati = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (qAlpha(atteso.pixel(x, y)) == 255) {
                QCOMPARE(esadecimale(schermo.pixel(origine + QPoint(x, y))),
                         esadecimale(atteso.pixel(x, y)));
                ++confrontati;
            }
        }
    }
    QVERIFY(confrontati > 1000);
}

void TestTavolaAspetto::nomiPerChiNonVede() {
    // What a screen reader says of each control, and how it follows the race.
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    const Tema tema(1);
    for (int i = 1; i <= 30; ++i) {
        QCOMPARE(f.casella(i)->accessibleName(),
                 QStringLiteral("Casella %1: %2").arg(i).arg(tema.nome(i)));
        QCOMPARE(f.casella(i)->accessibleDescription(), QString("libera"));
    }
    QCOMPARE(f.casella(7)->accessibleName(), QString("Casella 7: cane"));
    QCOMPARE(f.dadoSegno()->accessibleName(), QString("Dado del segno"));
    QCOMPARE(f.dadoNumero()->accessibleName(), QString("Dado del numero"));
    QCOMPARE(f.bottoneLancio()->accessibleName(), QString("Lancia i dadi"));
    QCOMPARE(f.bottoneVittoria()->accessibleName(), QString("HO VINTO"));
    QAbstractButton* partenza = f.superficie()->casellaDiPartenza();
    QCOMPARE(partenza->accessibleName(), QString("Casella di partenza"));
    QCOMPARE(partenza->accessibleDescription(), QString("pedina rossa e pedina verde"));
    const auto pedina = [&f](const char* nome) {
        for (QWidget* w : f.superficie()->findChildren<QWidget*>()) {
            if (w->accessibleName() == QLatin1String(nome)) {
                return w;
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    QVERIFY(pedina("Pedina rossa") && pedina("Pedina verde"));
    const auto dadi = [&f] {
        return f.dadoSegno()->accessibleDescription() + "|" +
               f.dadoNumero()->accessibleDescription();
    };
    QCOMPARE(dadi(), QString("vuoto|vuoto"));

    // A roll: the dice say their faces; a move: the square says whose it is, the token goes.
    giocaMosse(t.banco, t.mouse(), "L40");
    QCOMPARE(dadi(), QString("più|4"));
    giocaMosse(t.banco, t.mouse(), "C4");
    QCOMPARE(f.casella(4)->accessibleDescription(), QString("del rosso"));
    QCOMPARE(dadi(), QString("vuoto|vuoto"));
    QVERIFY(pedina("Pedina rossa")->isHidden() && !pedina("Pedina verde")->isHidden());
    QCOMPARE(partenza->accessibleDescription(), QString("pedina verde"));
    giocaMosse(t.banco, t.mouse(), "L21");
    QCOMPARE(dadi(), QString("più|2"));
    giocaMosse(t.banco, t.mouse(), "C2 L41");
    QCOMPARE(f.casella(2)->accessibleDescription(), QString("del verde"));
    QCOMPARE(partenza->accessibleDescription(), QString("vuota"));
    QCOMPARE(dadi(), QString("meno|4"));

    // Pressed by a screen reader, the start box is the start-box click: red goes back to it.
    partenza->click();
    QCOMPARE(f.casella(4)->accessibleDescription(), QString("libera"));
    QVERIFY(!pedina("Pedina rossa")->isHidden());
    QCOMPARE(partenza->accessibleDescription(), QString("pedina rossa"));
}

namespace {

// The notice as a screen reader reads it: "name|description".
QString avvisoLetto(QWidget* avviso) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(avviso);
    return a->text(QAccessible::Name) + "|" + a->text(QAccessible::Description);
}

} // namespace

void TestTavolaAspetto::avvisiPerChiNonVede() {
    // What changes away from the focus is said by a notification that appears once for each
    // new race, roll and move, and not for a click that changes nothing.
    Tavola t;
    Comparse comparse;
    t.f().avviso()->installEventFilter(&comparse);
    t.gioca("R");
    SchermoTavola& f = t.f();
    QAccessibleInterface* avviso = QAccessible::queryAccessibleInterface(f.avviso());
    QCOMPARE(avviso->role(), QAccessible::Notification);
    QVERIFY(f.avviso()->isVisible());
    QCOMPARE(f.avviso()->focusPolicy(), Qt::NoFocus);
    QVERIFY(f.avviso()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(avvisoLetto(f.avviso()),
             QString("Nuova partita sulla tavola degli animali|tocca al rosso"));
    QCOMPARE(comparse.volte, 1);

    const struct {
        const char* mosse;
        const char* avviso; // empty: the click changes nothing, nothing is said
    } passi[] = {
        {"L40", "più 4|"},
        {"C5", ""}, // a wrong square
        {"W", ""},  // the win button before the finish
        {"C4", "rosso sulla casella 4|tocca al verde"},
        {"L21", "più 2|"},
        {"C2", "verde sulla casella 2|tocca al rosso"},
        {"L41", "meno 4|"},
        {"C4", ""}, // minus 4 from 4 is the start box
        {"P", "rosso alla partenza|tocca al verde"},
        {"L20", "più 2|"},
        {"C4", "verde sulla casella 4|tocca al rosso"},
        {"L40", "0|"}, // red would land on green: a collision
        {"P", "rosso alla partenza|tocca al verde"},
        {"C4", "verde sulla casella 4|tocca al rosso"}, // a pass without rolling
    };
    QString atteso = avvisoLetto(f.avviso());
    for (const auto& p : passi) {
        const int prima = comparse.volte;
        giocaMosse(t.banco, t.mouse(), QString(p.mosse));
        if (*p.avviso) {
            atteso = p.avviso;
        }
        QVERIFY2(avvisoLetto(f.avviso()) == atteso, p.mosse);
        QVERIFY2(comparse.volte == prima + (*p.avviso ? 1 : 0), p.mosse);
    }
    QVERIFY(!t.banco.registro.esaurito);

    // The win is said by its message, the notice keeps the roll that reached it.
    Tavola vinta;
    vinta.gioca(RossoA30 + " P L10");
    QCOMPARE(avvisoLetto(vinta.f().avviso()), QString("più 1|"));
    Comparse dopo;
    vinta.f().avviso()->installEventFilter(&dopo);
    giocaMosse(vinta.banco, vinta.mouse(), "W");
    QCOMPARE(vinta.banco.registro.messaggi.size(), 1);
    QCOMPARE(dopo.volte, 0);
}

void TestTavolaAspetto::partenzaColFuoco() {
    // With the focus, the start box shows the board's dotted focus mark; without it, it is
    // the plain white box it always was.
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    const QRect box = layout_tavola::partenza();
    const auto area = [&f, &box] { return f.superficie()->grab(box).toImage(); };
    const QImage senza = area();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); // from square 10
    QCOMPARE(QApplication::focusWidget(), f.superficie()->casellaDiPartenza());
    const QImage con = area();
    const QRgb inchiostro = f.superficie()->palette().color(QPalette::ButtonText).rgb();
    const QString difetto = corniceDelFuoco(senza, con, inchiostro);
    QVERIFY2(difetto.isEmpty(), qPrintable(difetto));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.casella(10));
    QCOMPARE(area(), senza);
}

void TestTavolaAspetto::bottoniColFuoco_data() {
    QTest::addColumn<QString>("bottone");
    for (const char* b :
         {"square 1", "square 10", "square 30", "sign die", "number die", "HO VINTO"}) {
        QTest::newRow(b) << b;
    }
}

void TestTavolaAspetto::bottoniColFuoco() {
    // A picture button with the keyboard's focus shows the dotted focus mark, not pressed: a
    // keyboard player sees where Space would go.
    QFETCH(QString, bottone);
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    platform::GraphicalButton* b = bottone == "square 1"     ? f.casella(1)
                                   : bottone == "square 10"  ? f.casella(10)
                                   : bottone == "square 30"  ? f.casella(30)
                                   : bottone == "sign die"   ? f.dadoSegno()
                                   : bottone == "number die" ? f.dadoNumero()
                                                             : f.bottoneVittoria();
    f.bottoneLancio()->setFocus();
    QVERIFY(!b->hasFocus());
    const QImage senza = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus() && !b->isDown());
    const QString difetto =
        corniceDelFuoco(senza, b->grab().toImage(), b->palette().color(QPalette::ButtonText).rgb());
    QVERIFY2(difetto.isEmpty(), qPrintable(difetto));
}

void TestTavolaAspetto::immaginiENomiDiOgniTavola_data() {
    // Which pictures each board shows and what a screen reader calls them, written out here:
    // the folder of assets/ and the names of pictures 1 to 10.
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QStringList>("nomi");
    QTest::newRow("1, animals") << 1 << "animali"
                                << QStringList{
                                       "gatto",           "orsacchiotto",    "pesci", "bruco",
                                       "uccellino rosso", "cammello",        "cane",  "farfalla",
                                       "dinosauro",       "pesce arcobaleno"};
    QTest::newRow("2, road signs")
        << 2 << "segnali"
        << QStringList{"semaforo", "automobile", "cono",      "stop",       "strada sdrucciolevole",
                       "strada",   "divieto",    "transenna", "parcheggio", "parchimetro"};
    QTest::newRow("3, tools")
        << 3 << "attrezzi"
        << QStringList{"sega e martello", "chiave inglese",  "martello",
                       "coltellino",      "forbici",         "cacciavite e martello",
                       "cazzuola",        "attrezzi appesi", "pannello degli attrezzi",
                       "trapano"};
    QTest::newRow("4, food") << 4 << "cibo"
                             << QStringList{"mela",  "arancia",   "banana",  "ciliegie", "pesca",
                                            "pizza", "hamburger", "anguria", "ananas",   "torta"};
    QTest::newRow("5, Halloween") << 5 << "halloween"
                                  << QStringList{"strega",  "pipistrello",         "fantasma",
                                                 "zucca",   "mano di mostro",      "strega",
                                                 "lapide",  "strega in picchiata", "pipistrello",
                                                 "fantasma"};
}

void TestTavolaAspetto::immaginiENomiDiOgniTavola() {
    // Every square of every board shows the picture drawn for it in its theme's folder (the
    // road signs' first square its lighter traffic light), and is called what that picture
    // shows.
    QFETCH(int, numero);
    QFETCH(QString, cartella);
    QFETCH(QStringList, nomi);
    Banco banco;
    SchermoTavola tavola(numero, banco.sistema);
    for (int i = 1; i <= NumeroCaselle; ++i) {
        const int n = (i - 1) % 10 + 1;
        const QString file =
            QStringLiteral(TREVALO_SOURCE_DIR "/assets/%1/%2.png")
                .arg(cartella)
                .arg(numero == 2 && i == 1 ? QStringLiteral("01-chiaro")
                                           : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        const QImage disegnata = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!disegnata.isNull(), qPrintable(file));
        const QImage mostrata =
            tavola.casella(i)->picture().forDensity(1).toImage().convertToFormat(
                QImage::Format_ARGB32);
        QVERIFY2(mostrata == disegnata,
                 qPrintable(QStringLiteral("square %1 does not show %2").arg(i).arg(file)));
        QCOMPARE(tavola.casella(i)->accessibleName(),
                 QStringLiteral("Casella %1: %2").arg(i).arg(nomi.at(n - 1)));
    }
}

QTEST_MAIN(TestTavolaAspetto)
#include "test_tavola_aspetto.moc"
