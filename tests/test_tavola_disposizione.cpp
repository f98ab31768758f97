// The board screen laid out and painted: where its controls lie and how they stack, the keyboard
// order, the menu, and what is painted beneath and on the buttons.

#include "tavola_di_prova.h"

using namespace prova;

class TestTavolaDisposizione : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(preparaLeTavole()); }

    void percorsoDelleCaselle();
    void dadiPannelloEBottoni();
    void sovrapposizioneTabulazioneMenu();
    void elementiDipinti_data();
    void elementiDipinti();
    void smussoDeiBottoni_data();
    void smussoDeiBottoni();
};

void TestTavolaDisposizione::percorsoDelleCaselle() {
    Tavola t;
    t.gioca("R");
    const SchermoTavola& f = t.f();
    const auto r = [&f](int i) { return f.casella(i)->geometry(); };
    const QRect area(QPoint(0, 0), layout_tavola::AreaProgetto);

    QString passi;
    for (int i = 1; i <= 30; ++i) {
        QCOMPARE(f.casella(i)->parentWidget(), f.superficie());
        QVERIFY(f.casella(i)->isVisible());
        QCOMPARE(r(i).size(), QSize(57, 57)); // 855 twips
        QVERIFY2(area.contains(r(i)), qPrintable(QString::number(i)));
        if (i < 30) {
            passi += direzione(r(i).topLeft(), r(i + 1).topLeft());
            // Neighbours overlap by one pixel, so that their borders meet; square 12 covers
            // the lowest 135 twips of square 11.
            const QRect comune = r(i) & r(i + 1);
            const int spessore = std::min(comune.width(), comune.height());
            QCOMPARE(std::max(comune.width(), comune.height()), 57);
            QCOMPARE(spessore, i == 11 ? 9 : 1);
        }
        // Other squares meet at most at a corner pixel, where the path turns.
        for (int j = i + 2; j <= 30; ++j) {
            const QRect comune = r(i) & r(j);
            QVERIFY2(comune.isEmpty() || comune.size() == QSize(1, 1),
                     qPrintable(QString("%1 and %2").arg(i).arg(j)));
        }
    }
    // The path winds inwards clockwise: right along the top, down the right side, left along
    // the bottom, up the left side, and right again along an inner row.
    QCOMPARE(passi, QString("RRRRRRRR") + "DDDDDD" + "LLLLLLLLL" + "UUUU" + "RR");
}

void TestTavolaDisposizione::dadiPannelloEBottoni() {
    Tavola t;
    t.gioca("R");
    const SchermoTavola& f = t.f();
    const QRect area(QPoint(0, 0), layout_tavola::AreaProgetto);
    const QRect pannello = layout_tavola::pannello();

    // The start box lies left of square 1; the win button ends the inner row, right of square
    // 30 and as tall as it.
    const QRect partenza = layout_tavola::partenza();
    QVERIFY(partenza.right() < f.casella(1)->geometry().left());
    QVERIFY(partenza.top() <= f.casella(1)->y() && partenza.bottom() >= f.casella(1)->y());
    const QRect vittoria = f.bottoneVittoria()->geometry();
    const QRect trenta = f.casella(30)->geometry();
    QCOMPARE(vittoria.top(), trenta.top());
    QCOMPARE(vittoria.height(), trenta.height());
    QVERIFY(vittoria.left() > trenta.right());
    // Both dice stand in the panel, the number die 1800 twips right of the sign die; the roll
    // button stands right of the panel.
    const QRect segno = f.dadoSegno()->geometry();
    const QRect numero = f.dadoNumero()->geometry();
    QCOMPARE(segno.size(), QSize(57, 57));
    QCOMPARE(numero, segno.translated(120, 0));
    QVERIFY(pannello.contains(segno) && pannello.contains(numero));
    QVERIFY(f.bottoneLancio()->geometry().left() > pannello.right());
    for (QWidget* w :
         {static_cast<QWidget*>(f.bottoneLancio()), static_cast<QWidget*>(f.bottoneVittoria())}) {
        QVERIFY(area.contains(w->geometry()));
    }
    QVERIFY(area.contains(pannello) && area.contains(partenza));
    // The tokens lie in the start box, red above green.
    QVERIFY(partenza.contains(layout_tavola::pedinaRossa()));
    QVERIFY(partenza.contains(layout_tavola::pedinaVerde()));
    QVERIFY(layout_tavola::pedinaRossa().bottom() < layout_tavola::pedinaVerde().top());

    // Each cube's edges join the corners of its front face (the die) to those of its back
    // face, the front moved 240 twips right and up; the number die's edges are the sign die's
    // moved 1800 twips right.
    const auto& spigoli = layout_tavola::spigoli();
    for (int i = 0; i < 10; ++i) {
        const QRect fronte = i < 5 ? segno : numero;
        const QRect retro = fronte.translated(16, -16);
        const QList<QPoint> angoli = {fronte.topLeft(), fronte.topRight(), fronte.bottomRight(),
                                      retro.topLeft(),  retro.topRight(),  retro.bottomRight()};
        QVERIFY2(angoli.contains(spigoli[i].p1()) && angoli.contains(spigoli[i].p2()),
                 qPrintable(QString("Line%1").arg(i + 3)));
        if (i >= 5) {
            QCOMPARE(spigoli[i], spigoli[i - 5].translated(120, 0));
        }
    }
}

void TestTavolaDisposizione::sovrapposizioneTabulazioneMenu() {
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    // The surface is the whole client area, right below the menu bar.
    QCOMPARE(f.superficie()->geometry().topLeft(), QPoint(0, f.menuBar()->geometry().bottom() + 1));

    // Stacking, top down: later siblings lie above earlier ones.
    QStringList dallAlto;
    const QObjectList figli = f.superficie()->children();
    for (auto it = figli.crbegin(); it != figli.crend(); ++it) {
        if (auto* w = qobject_cast<QWidget*>(*it)) {
            dallAlto << nomeDi(f, w);
        }
    }
    QStringList attesa;
    for (int i = 30; i >= 11; --i) {
        attesa << QStringLiteral("casella %1").arg(i);
    }
    attesa << "vittoria"
           << "lancio"
           << "dado del numero"
           << "dado del segno";
    for (int i = 9; i >= 1; --i) {
        attesa << QStringLiteral("casella %1").arg(i);
    }
    attesa << "casella 10";
    // Beneath every button, the painted start box and tokens as a screen reader sees them.
    attesa << "Pedina verde"
           << "Pedina rossa"
           << "Casella di partenza";
    QCOMPARE(dallAlto, attesa);

    // The board opens with the focus on square 10. Tab walks the buttons in their tab order,
    // then the start box, and comes back round.
    QStringList ordineAtteso = {"casella 10"};
    for (int i = 1; i <= 9; ++i) {
        ordineAtteso << QStringLiteral("casella %1").arg(i);
    }
    ordineAtteso << "dado del segno"
                 << "dado del numero"
                 << "lancio"
                 << "vittoria";
    for (int i = 11; i <= 30; ++i) {
        ordineAtteso << QStringLiteral("casella %1").arg(i);
    }
    ordineAtteso << "Casella di partenza";
    QCOMPARE(QApplication::focusWidget(), f.casella(10));
    QStringList conTab;
    for (int i = 0; i < ordineAtteso.size(); ++i) {
        conTab << nomeDi(f, QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(conTab, ordineAtteso);
    QCOMPARE(QApplication::focusWidget(), f.casella(10));
    // Shift+Tab walks back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.superficie()->casellaDiPartenza());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.casella(30));

    // Three items straight on the menu bar, none opening a submenu.
    QStringList voci;
    for (const QAction* a : f.menuBar()->actions()) {
        voci << a->text();
        QVERIFY(!a->menu());
    }
    QCOMPARE(voci, QStringList({QStringLiteral("Nuovo") + QString(10, QLatin1Char(' ')),
                                QStringLiteral("Informazioni") + QString(10, QLatin1Char(' ')),
                                QStringLiteral("Esci")}));
    QCOMPARE(f.menuBar()->actions(),
             QList<QAction*>({f.menuNuovo(), f.menuInformazioni(), f.menuEsci()}));

    // Captions and fonts of the buttons with text.
    const struct {
        QAbstractButton* b;
        QString testo;
        int pixel;
    } scritte[] = {{f.bottoneVittoria(), "HO VINTO", 21},    // 15.75 pt
                   {f.bottoneLancio(), "Lancia i dadi", 19}, // 14.25 pt
                   {f.dadoSegno(), "", 64},                  // 48 pt
                   {f.dadoNumero(), "", 64}};
    for (const auto& s : scritte) {
        QCOMPARE(s.b->text(), s.testo);
        QCOMPARE(s.b->font().family(), QString("Arial"));
        QCOMPARE(s.b->font().pixelSize(), s.pixel);
        QVERIFY(s.b->font().bold());
    }
    // The roll button has the platform's look and breaks its caption between words.
    QVERIFY(qobject_cast<QPushButton*>(f.bottoneLancio()));
    const QFontMetrics fm(f.bottoneLancio()->font());
    QVERIFY(fm.horizontalAdvance(f.bottoneLancio()->text()) > f.bottoneLancio()->width());
    const QImage lancio = f.bottoneLancio()->grab().toImage();
    int primaRiga = -1, ultimaRiga = -1;
    for (int y = 0; y < lancio.height(); ++y) {
        for (int x = 0; x < lancio.width(); ++x) {
            if (qGray(lancio.pixel(x, y)) < 64) { // the caption's ink
                primaRiga = primaRiga < 0 ? y : primaRiga;
                ultimaRiga = y;
            }
        }
    }
    QVERIFY2(ultimaRiga - primaRiga + 1 > fm.height(), "the caption is on one line");
    QVERIFY2(ultimaRiga - primaRiga + 1 <= 2 * fm.lineSpacing(), "the caption takes 3 lines");
}

void TestTavolaDisposizione::elementiDipinti_data() {
    // Points of the surface and the colour painted there, beneath the buttons.
    QTest::addColumn<QPoint>("punto");
    // "sfondo", #RRGGBB, or a role of the palette: "testo" (window text), "luce", "ombra",
    // "scuro", "mezzaluce"
    QTest::addColumn<QString>("colore");

    const QRect partenza = layout_tavola::partenza();
    const QRect rossa = layout_tavola::pedinaRossa();
    const QRect verde = layout_tavola::pedinaVerde();
    const QRect pannello = layout_tavola::pannello();

    QTest::newRow("start box, inside top-left") << partenza.topLeft() << "#FFFFFF";
    QTest::newRow("start box, inside bottom-right") << partenza.bottomRight() << "#FFFFFF";
    QTest::newRow("start box, left of it") << partenza.topLeft() - QPoint(1, 0) << "sfondo";
    QTest::newRow("start box, below it") << partenza.bottomLeft() + QPoint(0, 1) << "sfondo";
    QTest::newRow("start box, between the tokens") << partenza.center() << "#FFFFFF";
    QTest::newRow("red token, top-left") << rossa.topLeft() << "#FF0000";
    QTest::newRow("red token, bottom-right") << rossa.bottomRight() << "#FF0000";
    QTest::newRow("red token, right of it") << rossa.topRight() + QPoint(1, 0) << "#FFFFFF";
    QTest::newRow("red token, below it") << rossa.bottomLeft() + QPoint(0, 1) << "#FFFFFF";
    QTest::newRow("green token, top-left") << verde.topLeft() << "#00C000";
    QTest::newRow("green token, bottom-right") << verde.bottomRight() << "#00C000";
    QTest::newRow("green token, above it") << verde.topLeft() - QPoint(0, 1) << "#FFFFFF";
    QTest::newRow("green token, right of it") << verde.bottomRight() + QPoint(1, 0) << "#FFFFFF";
    QTest::newRow("dice panel, inside its border")
        << pannello.topLeft() + QPoint(2, 2) << "#FFFFFF";
    QTest::newRow("dice panel, inside bottom-right")
        << pannello.bottomRight() - QPoint(2, 2) << "#FFFFFF";
    // The panel's sunken border: dark outside and light below, shadow inside and midlight.
    QTest::newRow("dice panel, outer top-left") << pannello.topLeft() << "scuro";
    QTest::newRow("dice panel, outer top-right") << pannello.topRight() - QPoint(1, 0) << "scuro";
    QTest::newRow("dice panel, outer bottom-right") << pannello.bottomRight() << "luce";
    QTest::newRow("dice panel, inner top-left") << pannello.topLeft() + QPoint(1, 1) << "ombra";
    QTest::newRow("dice panel, inner bottom-right")
        << pannello.bottomRight() - QPoint(1, 1) << "mezzaluce";
    QTest::newRow("dice panel, left of it") << pannello.topLeft() - QPoint(1, 0) << "sfondo";
    QTest::newRow("dice panel, right of it") << pannello.bottomRight() + QPoint(1, 0) << "sfondo";

    // The cube edges, 3 pixels wide: sampled at their middles, on the line and beside it.
    for (int n = 0; n < 10; ++n) {
        const QString nome = QStringLiteral("Line%1").arg(n + 3);
        const QPoint a = layout_tavola::spigoli()[n].p1(), b = layout_tavola::spigoli()[n].p2();
        const QPoint mezzo = (a + b) / 2;
        QTest::newRow(qPrintable(nome + ", middle")) << mezzo << "testo";
        if (a.y() == b.y()) {
            QTest::newRow(qPrintable(nome + ", a pixel above")) << mezzo - QPoint(0, 1) << "testo";
            QTest::newRow(qPrintable(nome + ", a pixel below")) << mezzo + QPoint(0, 1) << "testo";
            QTest::newRow(qPrintable(nome + ", three above")) << mezzo - QPoint(0, 3) << "#FFFFFF";
        } else if (a.x() == b.x()) {
            QTest::newRow(qPrintable(nome + ", a pixel left")) << mezzo - QPoint(1, 0) << "testo";
            QTest::newRow(qPrintable(nome + ", a pixel right")) << mezzo + QPoint(1, 0) << "testo";
            QTest::newRow(qPrintable(nome + ", three right")) << mezzo + QPoint(3, 0) << "#FFFFFF";
        } else {
            QTest::newRow(qPrintable(nome + ", a quarter along")) << (a * 3 + b) / 4 << "testo";
        }
    }
}

void TestTavolaDisposizione::elementiDipinti() {
    QFETCH(QPoint, punto);
    QFETCH(QString, colore);
    Tavola t;
    t.gioca("R");
    SuperficieTavola* s = t.f().superficie();
    QCOMPARE(s->childAt(punto), nullptr); // not under a button

    QRgb atteso = 0;
    if (colore == QLatin1String("sfondo")) {
        atteso = s->sfondo();
        QCOMPARE(atteso, QRgb(0xFFC0C0)); // the first colour of the boards' palette
    } else if (colore.startsWith(QLatin1Char('#'))) {
        atteso = QRgb(colore.mid(1).toUInt(nullptr, 16));
    } else {
        const QHash<QString, QPalette::ColorRole> ruoli = {
            {QStringLiteral("testo"), QPalette::WindowText},
            {QStringLiteral("luce"), QPalette::Light},
            {QStringLiteral("ombra"), QPalette::Shadow},
            {QStringLiteral("scuro"), QPalette::Dark},
            {QStringLiteral("mezzaluce"), QPalette::Midlight},
        };
        QVERIFY(ruoli.contains(colore));
        atteso = s->palette().color(ruoli.value(colore)).rgb();
    }
    const QImage img = s->grab().toImage();
    QCOMPARE(esadecimale(img.pixel(punto)), esadecimale(atteso));

    // The same point repainted on its own, as when only a neighbouring control changes.
    QImage soloIlPunto(s->size(), QImage::Format_RGB32);
    soloIlPunto.fill(Qt::magenta);
    s->render(&soloIlPunto, punto, QRegion(QRect(punto, QSize(1, 1))),
              QWidget::DrawWindowBackground);
    QCOMPARE(esadecimale(soloIlPunto.pixel(punto)), esadecimale(atteso));
}

void TestTavolaDisposizione::smussoDeiBottoni_data() {
    QTest::addColumn<bool>("premuto");
    QTest::addColumn<QPoint>("punto"); // from the top-left corner; negative from the bottom-right
    QTest::addColumn<int>("ruolo");
    const auto r = [](QPalette::ColorRole c) { return int(c); };
    QTest::newRow("raised, outer top-left") << false << QPoint(0, 0) << r(QPalette::Light);
    QTest::newRow("raised, outer top-right") << false << QPoint(-2, 0) << r(QPalette::Light);
    QTest::newRow("raised, outer bottom-right") << false << QPoint(-1, -1) << r(QPalette::Shadow);
    QTest::newRow("raised, inner top-left") << false << QPoint(1, 1) << r(QPalette::Button);
    QTest::newRow("raised, inner bottom-right") << false << QPoint(-2, -2) << r(QPalette::Dark);
    QTest::newRow("pressed, outer top-left") << true << QPoint(0, 0) << r(QPalette::Shadow);
    QTest::newRow("pressed, outer bottom-right") << true << QPoint(-1, -1) << r(QPalette::Light);
    QTest::newRow("pressed, inner top-left") << true << QPoint(1, 1) << r(QPalette::Dark);
    QTest::newRow("pressed, inner bottom-left") << true << QPoint(1, -2) << r(QPalette::Button);
    QTest::newRow("pressed, inner bottom-right") << true << QPoint(-2, -2) << r(QPalette::Button);
}

void TestTavolaDisposizione::smussoDeiBottoni() {
    QFETCH(bool, premuto);
    QFETCH(QPoint, punto);
    QFETCH(int, ruolo);
    Tavola t;
    t.gioca("R");
    platform::GraphicalButton* b = t.f().casella(5);
    b->setDown(premuto);
    const QImage img = b->grab().toImage();
    const QPoint p(punto.x() < 0 ? img.width() + punto.x() : punto.x(),
                   punto.y() < 0 ? img.height() + punto.y() : punto.y());
    const QRgb atteso = b->palette().color(QPalette::ColorRole(ruolo)).rgb();
    QCOMPARE(esadecimale(img.pixel(p)), esadecimale(atteso));
    // Inside the bevel, the face.
    QCOMPARE(esadecimale(img.pixel(2, 2)), esadecimale(b->faceColour()));
}

QTEST_MAIN(TestTavolaDisposizione)
#include "test_tavola_disposizione.moc"
