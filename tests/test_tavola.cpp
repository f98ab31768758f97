// The board screen: how its controls lie and stack, where a click lands, what the squares and
// dice show, the keyboard, and whole races played with the mouse on the real widgets.

#include "clic_sulla_tavola.h"
#include "common/palette.h"
#include "cornice_del_fuoco.h"
#include "partita_scritta.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/screen_stack.h"
#include "platform/widgets/spoken_notice.h"
#include "platform/widgets/standard_button.h"
#include "race/board/layout_tavola.h"
#include "race/board/schermo_tavola.h"
#include "race/board/superficie_tavola.h"
#include "race/board/tema.h"
#include "shell/informazioni_e_uscita.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QResource>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <random>

using namespace prova;

namespace {

// The board is drawn in twips, 15 to a pixel.
constexpr QPoint tw(int x, int y) {
    return {x / 15, y / 15};
}
constexpr QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

const QString RossoA30 =
    QStringLiteral("R L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L50 C30");

// A board opened as the game opens it, in the game's window, on scripted dice, played with
// the mouse.
struct Tavola {
    Banco banco; // before the board: its race draws from the bench
    platform::ScreenStack finestra;
    SchermoTavola* form = new SchermoTavola(1, banco.servizi);

    Tavola() = default;
    Tavola(const Tavola&) = delete;
    Tavola& operator=(const Tavola&) = delete;
    ~Tavola() {
        if (!form->parentWidget()) {
            delete form; // never shown: the window does not own it yet
        }
    }

    SchermoTavola& f() { return *form; }

    // A left click at p on the board's surface, delivered to the window as the desktop
    // delivers it: whatever lies on top at p receives it.
    void clicca(QPoint p) {
        QTest::mouseClick(finestra.windowHandle(), Qt::LeftButton, {},
                          form->superficie()->mapTo(&finestra, p));
    }

    Azioni mouse() {
        return {
            [this] { clicca(form->bottoneLancio()->geometry().center()); },
            [this] { clicca(layout_tavola::partenza().center()); }, // between the tokens
            [this] { clicca(form->bottoneVittoria()->geometry().center()); },
            [this](int i) { clicca(form->casella(i)->geometry().center()); },
        };
    }

    // Opens the board (first mover and moves as in partita_scritta.h) and plays by clicking.
    void gioca(const QString& script) {
        prova::gioca(
            banco,
            [this] {
                finestra.showScreen(form);
                form->iniziaCorsa();
            },
            mouse(), script);
    }
};

// A button of the board by its role: "casella 7", "dado del segno", "lancio", "vittoria"; any
// other control by its name for a screen reader.
QString nomeDi(const SchermoTavola& f, const QWidget* w) {
    for (int i = 1; i <= NumeroCaselle; ++i) {
        if (f.casella(i) == w) {
            return QStringLiteral("casella %1").arg(i);
        }
    }
    return w == f.dadoSegno()         ? QStringLiteral("dado del segno")
           : w == f.dadoNumero()      ? QStringLiteral("dado del numero")
           : w == f.bottoneLancio()   ? QStringLiteral("lancio")
           : w == f.bottoneVittoria() ? QStringLiteral("vittoria")
                                      : w->accessibleName();
}

// ---- Pixels ----

QString esadecimale(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The first pixel of the button's face, between its bevel and its picture (and off the dotted
// focus frame), that is not exactly the colour; empty when all are.
QString facciaNonUniforme(platform::GraphicalButton* b, Rgb colore) {
    const QImage img = b->grab().toImage();
    const QSize pic = b->picture().size();
    QRect centro(QPoint(), pic + QSize(2, 2));
    centro.moveCenter(QRect(QPoint(), img.size()).center());
    const int bevel = 2;
    for (int y = bevel; y < img.height() - bevel; ++y) {
        for (int x = bevel; x < img.width() - bevel; ++x) {
            if (!pic.isEmpty() && centro.contains(x, y)) {
                continue;
            }
            const bool sullaCornice =
                x == 4 || y == 4 || x == img.width() - 5 || y == img.height() - 5;
            if (b->hasFocus() && sullaCornice) {
                continue;
            }
            if ((img.pixel(x, y) & 0xFFFFFF) != colore) {
                return QStringLiteral("(%1,%2) is %3")
                    .arg(x)
                    .arg(y)
                    .arg(esadecimale(img.pixel(x, y)));
            }
        }
    }
    return {};
}

// The direction of a step from a to b: R, L, D or U.
QChar direzione(QPoint a, QPoint b) {
    if (a.y() == b.y()) {
        return b.x() > a.x() ? QLatin1Char('R') : QLatin1Char('L');
    }
    return a.x() == b.x() ? (b.y() > a.y() ? QLatin1Char('D') : QLatin1Char('U'))
                          : QLatin1Char('?');
}

} // namespace

class TestTavola : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void percorsoDelleCaselle();
    void dadiPannelloEBottoni();
    void sovrapposizioneTabulazioneMenu();
    void elementiDipinti_data();
    void elementiDipinti();
    void smussoDeiBottoni_data();
    void smussoDeiBottoni();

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

    void corsaColMouse_data();
    void corsaColMouse();
    void loSchermoMostraLaCorsa();

    void menuFermoSottoUnMessaggio();
    void messaggioNonRiavvia_data();
    void messaggioNonRiavvia();
    void attivazioneNonRiavvia();
    void menuDallaTastiera_data();
    void menuDallaTastiera();
};

void TestTavola::initTestCase() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QVERIFY(QResource::registerResource(TREVALO_BINARY_DIR "/immagini-dense.rcc"));
}

// ---- Layout ----

void TestTavola::percorsoDelleCaselle() {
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

void TestTavola::dadiPannelloEBottoni() {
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

void TestTavola::sovrapposizioneTabulazioneMenu() {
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

void TestTavola::elementiDipinti_data() {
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

void TestTavola::elementiDipinti() {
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

void TestTavola::smussoDeiBottoni_data() {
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

void TestTavola::smussoDeiBottoni() {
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

// ---- Where a click lands ----

void TestTavola::clicSullaPartenza_data() {
    QTest::addColumn<QPoint>("punto");
    QTest::newRow("red token") << tw(480, 360, 735, 375).center();
    QTest::newRow("green token") << tw(480, 840, 735, 375).center();
    QTest::newRow("white of the start box") << tw(360, 240, 1095, 1095).bottomRight();
}

void TestTavola::clicSullaPartenza() {
    QFETCH(QPoint, punto);
    Tavola t;
    t.gioca("R");
    SchermoTavola& f = t.f();
    QCOMPARE(f.superficie()->childAt(punto), nullptr);
    QSignalSpy partenze(f.superficie(), &SuperficieTavola::partenzaCliccata);

    t.clicca(punto);

    // Red, in the start box, passes the turn without rolling.
    QCOMPARE(partenze.count(), 1);
    QCOMPARE(f.corsa().turno(), Giocatore::Verde);
    QCOMPARE(f.dadoSegno()->faceColour(), colori::Verde);
}

void TestTavola::rilascioSenzaPressioneNonEClic_data() {
    QTest::addColumn<QPoint>("premi");
    QTest::addColumn<QPoint>("rilascia");
    const QPoint box = layout_tavola::partenza().center();
    const QPoint fuori = tw(1950, 3750); // the background
    QTest::newRow("pressed on the background, released in the box") << fuori << box;
    QTest::newRow("pressed in the box, released on the background") << box << fuori;
    QTest::newRow("pressed on square 1, released in the box")
        << tw(1560, 360, 855, 855).center() << box;
}

void TestTavola::rilascioSenzaPressioneNonEClic() {
    QFETCH(QPoint, premi);
    QFETCH(QPoint, rilascia);
    Tavola t;
    t.gioca("R");
    const Corsa prima = t.f().corsa();
    QSignalSpy partenze(t.f().superficie(), &SuperficieTavola::partenzaCliccata);
    QWindow* finestra = t.finestra.windowHandle();
    QTest::mousePress(finestra, Qt::LeftButton, {}, t.f().superficie()->mapTo(&t.finestra, premi));
    QTest::mouseRelease(finestra, Qt::LeftButton, {},
                        t.f().superficie()->mapTo(&t.finestra, rilascia));
    QCOMPARE(partenze.count(), 0);
    QVERIFY(t.f().corsa() == prima);
}

void TestTavola::tastieraPremeIlBottone_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("caselle"); // after the key
    QTest::addColumn<QString>("dadi");

    for (const auto& [nome, tasto] :
         {std::pair{"Space", int(Qt::Key_Space)}, std::pair{"Return", int(Qt::Key_Return)},
          std::pair{"Enter", int(Qt::Key_Enter)}}) {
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

void TestTavola::tastieraPremeIlBottone() {
    QFETCH(QString, script);
    QFETCH(QString, bottone);
    QFETCH(int, tasto);
    Tavola t;
    t.gioca(script);
    QVERIFY(QTest::qWaitForWindowActive(&t.finestra));
    QWidget* b = bottone == "lancio"     ? static_cast<QWidget*>(t.f().bottoneLancio())
                 : bottone == "partenza" ? t.f().superficie()->casellaDiPartenza()
                                         : t.f().casella(bottone.mid(8).toInt());
    b->setFocus();
    t.banco.estrai(2, 6);
    t.banco.estrai(0, 3);
    QTest::keyClick(b, Qt::Key(tasto));
    QTEST(caselleMostrate(t.f()), "caselle");
    QTEST(t.f().dadoSegno()->text() + "|" + t.f().dadoNumero()->text(), "dadi");
    QCOMPARE(caselleColorate(t.f().corsa().stato()), caselleMostrate(t.f()));
    QCOMPARE(dadiScritti(t.f().corsa().stato().dadi),
             t.f().dadoSegno()->text() + "|" + t.f().dadoNumero()->text());
}

void TestTavola::strisciaTraLe11ELe12_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("y"); // on the column of squares 11 and 12
    QTest::addColumn<QString>("bersaglio");
    QTest::addColumn<QString>("caselle");

    // Square 12 covers the lowest 135 twips of square 11: y 184 to 192.
    const QString a11 = "R L50 C5 P L50 C10 P L10";
    const QString a12 = "R L50 C5 P L50 C10 P L20";
    QTest::newRow("strip, target 12: accepted") << a12 << 188 << "casella 12"
                                                << "R12";
    QTest::newRow("strip top, target 12: accepted") << a12 << 184 << "casella 12"
                                                    << "R12";
    QTest::newRow("strip bottom, target 12: accepted") << a12 << 192 << "casella 12"
                                                       << "R12";
    QTest::newRow("strip, target 11: lands on 12, ignored") << a11 << 188 << "casella 12"
                                                            << "R10";
    QTest::newRow("just above the strip, target 11") << a11 << 183 << "casella 11"
                                                     << "R11";
}

void TestTavola::strisciaTraLe11ELe12() {
    QFETCH(QString, script);
    QFETCH(int, y);
    QFETCH(QString, bersaglio);
    QFETCH(QString, caselle);
    Tavola t;
    t.gioca(script);
    const QPoint p(8280 / 15 + 28, y);
    QCOMPARE(nomeDi(t.f(), t.f().superficie()->childAt(p)), bersaglio);

    t.clicca(p);

    QCOMPARE(caselleMostrate(t.f()), caselle);
    QCOMPARE(caselleColorate(t.f().corsa().stato()), caselle);
}

void TestTavola::clicSenzaEffetto_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("punto");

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
        QTest::newRow(qPrintable(QString(p.nome) + ", ready to roll")) << "R L40 C4" << p.punto;
        QTest::newRow(qPrintable(QString(p.nome) + ", waiting for the square"))
            << "R L40 C4 L20" << p.punto;
    }
}

void TestTavola::clicSenzaEffetto() {
    QFETCH(QString, script);
    QFETCH(QPoint, punto);
    Tavola t;
    t.gioca(script);
    SchermoTavola& f = t.f();
    const QWidget* sotto = f.superficie()->childAt(punto);
    QVERIFY(!sotto || sotto == f.dadoSegno() || sotto == f.dadoNumero());
    const Corsa prima = f.corsa();
    const QStringList eventi = t.banco.registro.eventi;
    QSignalSpy partenze(f.superficie(), &SuperficieTavola::partenzaCliccata);

    t.clicca(punto);

    QVERIFY(f.corsa() == prima);
    QCOMPARE(t.banco.registro.eventi, eventi);
    QCOMPARE(partenze.count(), 0);
}

// ---- What the squares and dice show ----

void TestTavola::coloriDelleCaselle_data() {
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

void TestTavola::coloriDelleCaselle() {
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

void TestTavola::dadiVuotiAllApertura() {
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

void TestTavola::comeCostruita() {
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

void TestTavola::sfondoDiOgniRiga() {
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

void TestTavola::immaginiNitideAlDoppio() {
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

void TestTavola::nomiPerChiNonVede() {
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

// How many times a widget has appeared.
class Comparse final : public QObject {
public:
    int volte = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        volte += e->type() == QEvent::Show;
        return false;
    }
};

// The notice as a screen reader reads it: "name|description".
QString avvisoLetto(QWidget* avviso) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(avviso);
    return a->text(QAccessible::Name) + "|" + a->text(QAccessible::Description);
}

} // namespace

void TestTavola::avvisiPerChiNonVede() {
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

void TestTavola::partenzaColFuoco() {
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

void TestTavola::bottoniColFuoco_data() {
    QTest::addColumn<QString>("bottone");
    for (const char* b :
         {"square 1", "square 10", "square 30", "sign die", "number die", "HO VINTO"}) {
        QTest::newRow(b) << b;
    }
}

void TestTavola::bottoniColFuoco() {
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

void TestTavola::immaginiENomiDiOgniTavola_data() {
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

void TestTavola::immaginiENomiDiOgniTavola() {
    // Every square of every board shows the picture drawn for it in its theme's folder (the
    // road signs' first square its lighter traffic light), and is called what that picture
    // shows.
    QFETCH(int, numero);
    QFETCH(QString, cartella);
    QFETCH(QStringList, nomi);
    Banco banco;
    SchermoTavola tavola(numero, banco.servizi);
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

// ---- A whole race with the mouse ----

void TestTavola::corsaColMouse_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<uint>("vincitore");

    // Red wins after going back to the start past a refused click, both passing without a
    // roll, a 0, two collisions (the last on square 30) and a minus move.
    QTest::newRow("red wins")
        << "R L30 C3 L50 C5 L31 C5 P L50 C5 C10 P C10 L50 C5 L50 C15 L50 C10 L01 C15 L50 C10 "
           "L50 C20 L50 C15 L50 C25 L50 C20 L21 C23 L50 C25 L40 C27 L50 C30 L30 C27 L10 W"
        << "IL ROSSO HA VINTO" << uint(colori::Rosso);
    // Green wins from 28 with 5.
    QTest::newRow("green wins")
        << "V L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L30 C28 P L50 W"
        << "IL VERDE HA VINTO" << uint(colori::Verde);
}

void TestTavola::corsaColMouse() {
    QFETCH(QString, script);
    QFETCH(QString, messaggio);
    QFETCH(uint, vincitore);
    Tavola t;
    // While the win message is open the winner's colour is already on the win button.
    struct GuardaLaTavola final : platform::MessageBox {
        std::function<void()> guarda;
        platform::MessageAnswer show(const QString&, platform::MessageButtons,
                                     platform::MessageKind, const QString&) override {
            guarda();
            return platform::MessageAnswer::Ok;
        }
    };
    auto guardia = std::make_unique<GuardaLaTavola>();
    Rgb coloreDuranteIlMessaggio = 0;
    guardia->guarda = [&] { coloreDuranteIlMessaggio = t.f().bottoneVittoria()->faceColour(); };
    t.banco.messaggi.vero = std::move(guardia);

    t.gioca(script);
    const Registro& r = t.banco.registro;
    QVERIFY(!r.esaurito);
    QVERIFY(r.valori.empty()); // every roll was clicked and drew its two values
    QCOMPARE(coloreDuranteIlMessaggio, Rgb(vincitore));
    // Each roll starts the dice sound, then draws the number and the sign.
    const QStringList lanci = t.banco.conPrefissi({"suono", "estrai 6", "estrai 3"});
    for (qsizetype i = 0; i + 1 < lanci.size(); i += 3) {
        QCOMPARE(lanci.mid(i, 3),
                 QStringList({"suono /giochi/trevalo/suoni/dado.wav", "estrai 6", "estrai 3"}));
    }
    QCOMPARE(lanci.size(), 3 * script.count('L') + 1); // and the win sound

    QCOMPARE(r.messaggi.size(), 1);
    QCOMPARE(r.messaggi[0].testo, messaggio);
    QCOMPARE(r.messaggi[0].tasti, platform::MessageButtons::Ok);
    QCOMPARE(r.messaggi[0].tipo, platform::MessageKind::Exclamation);
    QCOMPARE(r.messaggi[0].titolo, QString("Trevalo"));
    QCOMPARE(r.eventi.mid(r.eventi.size() - 2),
             QStringList({"messaggio " + messaggio, "suono /giochi/trevalo/suoni/vinto.wav"}));
    QCOMPARE(r.conPrefisso("estrai 6").size(), int(script.count('L')));

    const SchermoTavola& f = t.f();
    QCOMPARE(f.bottoneVittoria()->faceColour(), Rgb(vincitore));
    for (int i = 1; i <= 30; ++i) {
        QVERIFY(f.casella(i)->faceColour() != vincitore);
    }
}

// ---- What the screen shows is what the race says ----

namespace {

QString diChi(Rgb colore) {
    return colore == colori::Rosso    ? QStringLiteral("del rosso")
           : colore == colori::Verde  ? QStringLiteral("del verde")
           : colore == colori::Grigio ? QStringLiteral("libera")
                                      : QStringLiteral("?");
}

QString facciaDetta(const QString& testo) {
    return testo.isEmpty() ? QStringLiteral("vuoto")
           : testo == "+"  ? QStringLiteral("più")
           : testo == "-"  ? QStringLiteral("meno")
                           : testo;
}

// A die as it should look: a button of the same size and font, with the face and colour the
// race gives it, drawn on its own.
QImage dadoAtteso(const platform::GraphicalButton* d, const QString& testo, Rgb colore) {
    platform::GraphicalButton atteso;
    atteso.resize(d->size());
    atteso.setFont(d->font());
    atteso.setText(testo);
    atteso.setFaceColour(colore);
    return atteso.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first control that does not show what the race's values say, in its colour, caption,
// state, pixels or words for a screen reader; empty when every one does. The colours and faces
// are worked out here from the values, as a pupil reads the board: a player's square in the
// player's colour and the others grey, the dice in the colour of the player to move, the win
// button grey until a win and then the winner's, the background from the boards' palette.
QString discordanza(const SchermoTavola& f, const Tema& tema) {
    const Corsa& c = f.corsa();
    const StatoCorsa& s = c.stato();
    if (!s.rigaSfondo) {
        return "a board without its race";
    }
    const Rgb coloreDadi = s.turno == Giocatore::Rosso ? colori::Rosso : colori::Verde;
    const Rgb coloreVittoria = !s.vincitore                       ? colori::Grigio
                               : *s.vincitore == Giocatore::Rosso ? colori::Rosso
                                                                  : colori::Verde;
    const QString segno = s.dadi.segno == Segno::Piu    ? QStringLiteral("+")
                          : s.dadi.segno == Segno::Meno ? QStringLiteral("-")
                                                        : QString();
    const QString numero = s.dadi.numero ? QString::number(*s.dadi.numero) : QString();
    const QImage schermo = f.superficie()->grab().toImage();
    const auto pixel = [&schermo](QPoint p) { return Rgb(schermo.pixel(p) & 0xFFFFFF); };
    const auto diverso = [](const QString& cosa, const QString& mostra, const QString& dice) {
        return QStringLiteral("%1 shows %2 where the race says %3").arg(cosa, mostra, dice);
    };
    const QPoint faccia(2, 2); // inside the bevel

    for (int i = 1; i <= NumeroCaselle; ++i) {
        const platform::GraphicalButton* b = f.casella(i);
        const QString cosa = QStringLiteral("square %1").arg(i);
        const Rgb atteso = s.rosso.casella == i   ? colori::Rosso
                           : s.verde.casella == i ? colori::Verde
                                                  : colori::Grigio;
        if (b->faceColour() != atteso || pixel(b->geometry().topLeft() + faccia) != atteso) {
            return diverso(cosa, nomeColore(pixel(b->geometry().topLeft() + faccia)),
                           nomeColore(atteso));
        }
        if (b->accessibleDescription() != diChi(atteso)) {
            return diverso(cosa, b->accessibleDescription(), diChi(atteso));
        }
        const QString nome = QStringLiteral("Casella %1: %2").arg(i).arg(tema.nome(i));
        if (b->accessibleName() != nome || !b->isVisible()) {
            return diverso(cosa, b->accessibleName(), nome);
        }
    }

    const struct {
        const char* cosa;
        platform::GraphicalButton* dado;
        QString faccia;
    } dadi[] = {{"the sign die", f.dadoSegno(), segno}, {"the number die", f.dadoNumero(), numero}};
    for (const auto& d : dadi) {
        if (d.dado->faceColour() != coloreDadi) {
            return diverso(d.cosa, nomeColore(d.dado->faceColour()), nomeColore(coloreDadi));
        }
        if (d.dado->text() != d.faccia) {
            return diverso(d.cosa, d.dado->text(), d.faccia);
        }
        if (d.dado->accessibleDescription() != facciaDetta(d.faccia)) {
            return diverso(d.cosa, d.dado->accessibleDescription(), facciaDetta(d.faccia));
        }
        if (!d.dado->hasFocus() && d.dado->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
                                       dadoAtteso(d.dado, d.faccia, coloreDadi)) {
            return diverso(d.cosa, "another drawing", d.faccia + " on " + nomeColore(coloreDadi));
        }
    }

    const struct {
        const char* cosa;
        bool inPartenza;
        bool mostrata;
        QRect dove;
        const char* nome;
        Rgb colore;
    } pedine[] = {{"the red token", s.rosso.inPartenza, f.superficie()->pedinaRossaInPartenza(),
                   layout_tavola::pedinaRossa(), "Pedina rossa", colori::Rosso},
                  {"the green token", s.verde.inPartenza, f.superficie()->pedinaVerdeInPartenza(),
                   layout_tavola::pedinaVerde(), "Pedina verde", colori::Verde}};
    for (const auto& p : pedine) {
        const Rgb atteso = p.inPartenza ? p.colore : Rgb(0xFFFFFF); // or the start box's white
        const auto lettore = f.superficie()->findChildren<QLabel*>();
        const bool perLettore = std::any_of(lettore.begin(), lettore.end(), [&p](QLabel* l) {
            return l->accessibleName() == QLatin1String(p.nome) && l->isVisible();
        });
        if (p.mostrata != p.inPartenza || pixel(p.dove.center()) != atteso ||
            perLettore != p.inPartenza) {
            return diverso(p.cosa, p.mostrata ? "in the start box" : "away",
                           p.inPartenza ? "in the start box" : "away");
        }
    }
    const QAbstractButton* partenza = f.superficie()->casellaDiPartenza();
    if (partenza->accessibleName() != "Casella di partenza") {
        return "the start box has lost its name";
    }
    const QString inPartenza = s.rosso.inPartenza && s.verde.inPartenza
                                   ? "pedina rossa e pedina verde"
                               : s.rosso.inPartenza ? "pedina rossa"
                               : s.verde.inPartenza ? "pedina verde"
                                                    : "vuota";
    if (partenza->accessibleDescription() != inPartenza) {
        return diverso("the start box", partenza->accessibleDescription(), inPartenza);
    }

    if (f.bottoneLancio()->isEnabled() != s.lancioAbilitato ||
        s.lancioAbilitato != c.puoLanciare()) {
        return diverso("the roll button", f.bottoneLancio()->isEnabled() ? "enabled" : "disabled",
                       c.puoLanciare() ? "a roll is allowed" : "no roll");
    }
    const platform::GraphicalButton* vittoria = f.bottoneVittoria();
    if (vittoria->faceColour() != coloreVittoria ||
        pixel(vittoria->geometry().topLeft() + faccia) != coloreVittoria) {
        return diverso("the win button", nomeColore(vittoria->faceColour()),
                       nomeColore(coloreVittoria));
    }
    const QString vinto = !s.vincitore                       ? ""
                          : *s.vincitore == Giocatore::Rosso ? "vinto dal rosso"
                                                             : "vinto dal verde";
    if (vittoria->accessibleDescription() != vinto || vittoria->text() != "HO VINTO") {
        return diverso("the win button", vittoria->accessibleDescription(), vinto);
    }
    const QPoint sfondo = tw(1950, 3750);
    const Rgb coloreSfondo = palette::colore(palette::ColoriTavola, *s.rigaSfondo);
    if (pixel(sfondo) != coloreSfondo) {
        return diverso("the background", nomeColore(pixel(sfondo)), nomeColore(coloreSfondo));
    }
    return {};
}

} // namespace

void TestTavola::loSchermoMostraLaCorsa() {
    // Long random games played with the mouse on seeded dice: after every click, accepted or
    // refused, each control of the board shows exactly what the race says.
    constexpr int Partite = 8;
    constexpr int ClicPerPartita = 1000;
    int vittorie = 0;
    for (int partita = 1; partita <= Partite; ++partita) {
        Tavola t;
        const Tema tema(1);
        t.banco.seme(static_cast<std::uint64_t>(partita));
        t.finestra.showScreen(t.form);
        t.f().iniziaCorsa();
        const Azioni mouse = t.mouse();
        std::mt19937 scelta(static_cast<unsigned>(partita));
        QString rotta = discordanza(t.f(), tema);
        QVERIFY2(rotta.isEmpty(), qPrintable("a new board: " + rotta));

        for (int n = 0; n < ClicPerPartita; ++n) {
            const Corsa& c = t.f().corsa();
            const int pos = c.posizione(c.turno());
            QString clic;
            // Half the clicks are the right answer, so that the games reach the finish.
            switch (std::uniform_int_distribution<int>(0, 7)(scelta)) {
            case 0:
            case 1:
                clic = "roll";
                mouse.lancio();
                break;
            case 2:
            case 3:
            case 4:
                clic = "the right answer";
                if (pos > NumeroCaselle) {
                    vittorie += !c.stato().vincitore;
                    mouse.vittoria();
                } else if (pos == 0) {
                    mouse.partenza();
                } else {
                    mouse.casella(pos);
                }
                break;
            case 5: {
                const int i = std::uniform_int_distribution<int>(1, NumeroCaselle)(scelta);
                clic = QStringLiteral("square %1").arg(i);
                mouse.casella(i);
                break;
            }
            case 6:
                clic = "the start box";
                mouse.partenza();
                break;
            default:
                clic = "the win button";
                mouse.vittoria();
                break;
            }
            rotta = discordanza(t.f(), tema);
            QVERIFY2(rotta.isEmpty(), qPrintable(QStringLiteral("game %1, click %2 (%3): %4")
                                                     .arg(partita)
                                                     .arg(n)
                                                     .arg(clic, rotta)));
            if (c.stato().vincitore && std::uniform_int_distribution<int>(0, 2)(scelta) == 0) {
                t.f().iniziaCorsa(); // a fresh race, as the next showing of the board starts
            }
        }
    }
    qInfo("%d clicks, %d races won", Partite * ClicPerPartita, vittorie);
    QVERIFY2(vittorie >= Partite, qPrintable(QString::number(vittorie))); // the games get there
}

// ---- Nothing but the menu restarts a race ----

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

void TestTavola::menuFermoSottoUnMessaggio() {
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

void TestTavola::messaggioNonRiavvia_data() {
    QTest::addColumn<bool>("boxVero");
    QTest::addColumn<QString>("come");
    QTest::newRow("information from the menu bar, scripted box") << false << "menu";
    QTest::newRow("information from the menu bar, real box") << true << "menu";
    QTest::newRow("win message, scripted box") << false << "vittoria";
    QTest::newRow("win message, real box") << true << "vittoria";
}

void TestTavola::messaggioNonRiavvia() {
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

void TestTavola::attivazioneNonRiavvia() {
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

void TestTavola::menuDallaTastiera_data() {
    QTest::addColumn<QString>("tasti"); // after the first, which puts the keyboard on the menu
    QTest::addColumn<int>("informazioni");
    QTest::newRow("F10, Escape") << "F10 Escape" << 0;
    QTest::newRow("F10, F10 again") << "F10 F10" << 0;
    QTest::newRow("F10, Right, Enter: Informazioni") << "F10 Right Return" << 1;
    QTest::newRow("lone Alt, Escape") << "Alt Escape" << 0;
    QTest::newRow("lone Alt, F10") << "Alt F10" << 0;
    QTest::newRow("lone Alt, Right, Enter: Informazioni") << "Alt Right Return" << 1;
}

void TestTavola::menuDallaTastiera() {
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

QTEST_MAIN(TestTavola)
#include "test_tavola.moc"
