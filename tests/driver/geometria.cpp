// Where things are on the game's screens, for the programs and scripts that drive the real game
// from outside (clicks with XTest or xdotool, pixels read back). It builds the start screen and
// then a board exactly as the game does, on Qt's offscreen platform with one 1024 x 768 screen
// at 96 dpi (the X server the drivers start), and prints what it finds as KEY=VALUE lines:
//
//   trevalo_geometria
//
// The output's own comment lines say which coordinates each group is in. A driver reads it
// once (tests/e2e/lib.sh: load_geometry; tests/driver/geometry_reader.h) and uses the names.

#include "platform/core/system.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/layout_tavola.h"
#include "race/board/schermo_tavola.h"
#include "race/board/superficie_tavola.h"
#include "shell/programma.h"
#include "shell/schermo_avvio.h"
#include "shell/sistema_e_finestra.h"
#include "tests/driver/gioco_offscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

// A point of the background on both screens, clear of every control of either: where a driver
// looks for the start screen's colour and for a board's.
constexpr QPoint Sfondo{900, 700};

// How far into a button its face point lies: inside the two-pixel bevel and the focus frame,
// outside the 32-pixel picture and the text centred on it.
constexpr int RientroFaccia = 8;

[[noreturn]] void fallisci(const char* perche) {
    std::fprintf(stderr, "trevalo_geometria: %s\n", perche);
    std::exit(1);
}

void punto(const char* nome, QPoint p) {
    std::printf("%s_X=%d\n%s_Y=%d\n", nome, p.x(), nome, p.y());
}

// A rectangle: left, top, width and height, and its centre.
void rettangolo(const char* nome, QRect r) {
    std::printf("%s_X=%d\n%s_Y=%d\n%s_W=%d\n%s_H=%d\n%s_CX=%d\n%s_CY=%d\n", nome, r.x(), nome,
                r.y(), nome, r.width(), nome, r.height(), nome, r.center().x(), nome,
                r.center().y());
}

// A button's rectangle, and a point of its face, which shows the face colour: the colour a
// square takes for the player on it, the win button's grey. Checked on the button drawn here.
void bottone(const char* nome, platform::GraphicalButton* b, QPoint inAlto) {
    const QRect r(inAlto, b->size());
    rettangolo(nome, r);
    const QPoint faccia(RientroFaccia, RientroFaccia);
    if (b->grab().toImage().pixel(faccia) != (0xFF000000 | b->faceColour())) {
        fallisci("a button's face point does not show its face colour");
    }
    punto((QByteArray(nome) + "_FACCIA").constData(), r.topLeft() + faccia);
}

template <typename T> T* figlio(const QObject* dove, const QString& nomeOggetto) {
    T* w = dove->findChild<T*>(nomeOggetto);
    if (!w) {
        fallisci(qPrintable(QStringLiteral("no control named ") + nomeOggetto));
    }
    return w;
}

QLabel* pedina(const SuperficieTavola* superficie, const QString& nome) {
    for (QLabel* l : superficie->findChildren<QLabel*>()) {
        if (l->accessibleName() == nome) {
            return l;
        }
    }
    fallisci("no token in the start box");
}

} // namespace

using offscreen::settle;

int main(int argc, char** argv) {
    // The offscreen platform, whatever the caller's display, with the screen the drivers use.
    QTemporaryFile schermo;
    if (!schermo.open()) {
        fallisci("cannot write the offscreen platform's screen");
    }
    schermo.write(QStringLiteral(R"({"screens": [{"name": "Trevalo", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(ScreenWidth)
                      .arg(ScreenHeight)
                      .toUtf8());
    schermo.close();
    // Named from the folder it is in: the platform's arguments are split at every colon, a drive
    // letter's too ("C:/...").
    QDir::setCurrent(QFileInfo(schermo.fileName()).path());
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(schermo.fileName()).fileName().toLocal8Bit());
    qInstallMessageHandler(offscreen::sansAvvisiDellaPiattaforma);
    QApplication app(argc, argv);

    platform::UniformSource generatore;
    offscreen::MessaggiContati messaggi; // nothing is shown and nothing sounds: only the layout
    offscreen::Silenzio suoni;
    const platform::System sistema{generatore, messaggi, suoni, [] { return QString(); }, [] {}};
    platform::ScreenStack finestra;
    preparaApplicazione(app);
    const SistemaEFinestra gioco{sistema, finestra};
    iniziaGioco(gioco);
    settle();
    if (finestra.geometry() != QRect(0, 0, ScreenWidth, ScreenHeight)) {
        fallisci("the window does not fill the screen");
    }

    std::printf("# Trevalo's geometry for the outside drivers, in logical pixels, on a %d x %d"
                " screen at 96 dpi.\n",
                ScreenWidth, ScreenHeight);
    std::printf("# NAME_X NAME_Y NAME_W NAME_H: a rectangle's left, top, width and height;"
                " NAME_CX NAME_CY: its centre;\n# NAME_FACCIA_X NAME_FACCIA_Y: a point of a"
                " button's face (its colour, clear of bevel, focus frame, picture and text).\n");

    auto* avvio = qobject_cast<SchermoAvvio*>(finestra.currentWidget());
    if (!avvio) {
        fallisci("no start screen");
    }
    std::printf("# The start screen, in window coordinates (the window fills the screen from its"
                " top-left corner).\n");
    rettangolo("AVVIO", QRect(avvio->bottoneAvvio()->mapTo(&finestra, QPoint(0, 0)),
                              avvio->bottoneAvvio()->size()));
    if (finestra.childAt(Sfondo) != avvio) {
        fallisci("the background point is on a control of the start screen");
    }

    avvio->bottoneAvvio()->click(); // "Avvio", as a pupil presses it: a board drawn at random
    settle();
    auto* tavola = qobject_cast<SchermoTavola*>(finestra.currentWidget());
    if (!tavola) {
        fallisci("no board after Avvio");
    }
    const SuperficieTavola* superficie = tavola->superficie();
    const auto inTavola = [superficie](const QWidget* w) {
        return QRect(w->mapTo(superficie, QPoint(0, 0)), w->size());
    };

    std::printf("# The board, in its own coordinates: from the top-left corner of the area below"
                " the menu bar.\n# Add the bar's height, measured on the screen (lib.sh:"
                " menu_height), for window coordinates.\n");
    for (int i = 1; i <= NumeroCaselle; ++i) {
        auto* b =
            figlio<platform::GraphicalButton>(superficie, QStringLiteral("Command1_%1").arg(i));
        bottone(qPrintable(QStringLiteral("CASELLA_%1").arg(i)), b, inTavola(b).topLeft());
    }
    rettangolo("LANCIO", inTavola(figlio<QAbstractButton>(superficie, QStringLiteral("Command2"))));
    auto* vittoria = figlio<platform::GraphicalButton>(superficie, QStringLiteral("Command3"));
    bottone("VITTORIA", vittoria, inTavola(vittoria).topLeft());
    rettangolo("DADO_SEGNO", inTavola(figlio<QWidget>(superficie, QStringLiteral("Dado_0"))));
    rettangolo("DADO_NUMERO", inTavola(figlio<QWidget>(superficie, QStringLiteral("Dado_1"))));
    rettangolo("PARTENZA", inTavola(figlio<QWidget>(superficie, QStringLiteral("Label2"))));
    rettangolo("PEDINA_ROSSA", inTavola(pedina(superficie, QStringLiteral("Pedina rossa"))));
    rettangolo("PEDINA_VERDE", inTavola(pedina(superficie, QStringLiteral("Pedina verde"))));
    rettangolo("PANNELLO", layout_tavola::pannello()); // painted: no control of its own
    // All the board's controls together: a message box is centred over them.
    QRect tutta;
    for (const QWidget* w : superficie->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(superficie)) {
            tutta |= inTavola(w);
        }
    }
    rettangolo("TAVOLA", tutta);

    std::printf("# A point of the background of both screens, in window coordinates.\n");
    const QPoint sottoLaBarra = superficie->mapFrom(&finestra, Sfondo);
    if (superficie->childAt(sottoLaBarra) || layout_tavola::pannello().contains(sottoLaBarra) ||
        !superficie->rect().contains(sottoLaBarra)) {
        fallisci("the background point is on a control of the board");
    }
    punto("SFONDO", Sfondo);

    std::printf("# The menu, in window coordinates: each item's x centre (its y centre is half"
                " the bar's height),\n# and a point of the bar clear of its items.\n");
    const QMenuBar* barra = tavola->menuBar();
    const auto centroVoce = [&](QAction* voce) {
        return barra->mapTo(&finestra, barra->actionGeometry(voce).center()).x();
    };
    std::printf("MENU_NUOVO_CX=%d\nMENU_INFORMAZIONI_CX=%d\nMENU_ESCI_CX=%d\n",
                centroVoce(tavola->menuNuovo()), centroVoce(tavola->menuInformazioni()),
                centroVoce(tavola->menuEsci()));
    const QPoint barraLibera(ScreenWidth - 24, 4);
    const QPoint inBarra = barra->mapFrom(&finestra, barraLibera);
    if (barra->actionAt(inBarra) || !barra->rect().contains(inBarra)) {
        fallisci("the menu bar's free point is not on the bar, clear of its items");
    }
    punto("BARRA", barraLibera);
    return 0;
}
