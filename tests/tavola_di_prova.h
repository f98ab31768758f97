#pragma once

// What the tests of the board screen share: a board opened as the game opens it, played with
// the mouse on scripted dice, and the readings of its pixels. Each test_tavola_*.cpp checks one
// job of the screen.

#include "clic_sulla_tavola.h"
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
#include "services/palette.h"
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

namespace prova {

// The board is drawn in twips, 15 to a pixel.
constexpr QPoint tw(int x, int y) {
    return {x / 15, y / 15};
}
constexpr QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

inline const QString RossoA30 =
    QStringLiteral("R L50 C5 P L50 C10 P L50 C15 P L50 C20 P L50 C25 P L50 C30");

// A board opened as the game opens it, in the game's window, on scripted dice, played with
// the mouse.
struct Tavola {
    Banco banco; // before the board: its race draws from the bench
    platform::ScreenStack finestra;
    SchermoTavola* form = new SchermoTavola(1, banco.sistema);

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
inline QString nomeDi(const SchermoTavola& f, const QWidget* w) {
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

inline QString esadecimale(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The first pixel of the button's face, between its bevel and its picture (and off the dotted
// focus frame), that is not exactly the colour; empty when all are.
inline QString facciaNonUniforme(platform::GraphicalButton* b, Rgb colore) {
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
inline QChar direzione(QPoint a, QPoint b) {
    if (a.y() == b.y()) {
        return b.x() > a.x() ? QLatin1Char('R') : QLatin1Char('L');
    }
    return a.x() == b.x() ? (b.y() > a.y() ? QLatin1Char('D') : QLatin1Char('U'))
                          : QLatin1Char('?');
}

// Every board test paints with the same style and finds the pictures for denser screens.
inline bool preparaLeTavole() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    return QResource::registerResource(TREVALO_BINARY_DIR "/immagini-dense.rcc");
}

} // namespace prova
