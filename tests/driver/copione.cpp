// The clicks that play the race of a seed through to its win, for the drivers that play the
// seeded game (trevalo_seminato SEED) from outside without reading the dice off the screen. It
// plays the same start screen and board as that game, on Qt's offscreen platform, with the same
// generator, so that its boards and dice are the game's; it prints one line a click:
//
//   trevalo_copione SEED
//   TAVOLA=3          the board "Avvio" opens
//   LANCIO            "Lancia i dadi"
//   CASELLA_4         the square the roll reaches (or PARTENZA, the start box at 0)
//   ...
//   VITTORIA          "HO VINTO", once a roll has passed square 30
//
// The last line before it, MOSSE=n, says how many rolls the race took.

#include "platform/core/system.h"
#include "platform/widgets/graphical_button.h"
#include "platform/widgets/screen_stack.h"
#include "platform/widgets/standard_button.h"
#include "race/board/schermo_tavola.h"
#include "race/board/superficie_tavola.h"
#include "shell/programma.h"
#include "shell/schermo_avvio.h"
#include "shell/sistema_e_finestra.h"
#include "tests/driver/gioco_offscreen.h"
#include "tests/driver/seme_fisso.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fallisci(const char* perche) {
    std::fprintf(stderr, "trevalo_copione: %s\n", perche);
    std::exit(1);
}

} // namespace

using offscreen::settle;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: trevalo_copione SEED\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(offscreen::sansAvvisiDellaPiattaforma);
    QApplication app(argc, argv);
    SemeFisso generatore(std::strtoull(argv[1], nullptr, 10));
    offscreen::MessaggiContati messaggi; // the win message answered at once
    offscreen::Silenzio suoni;
    const platform::System sistema{generatore, messaggi, suoni, [] { return QString(); }, [] {}};
    platform::ScreenStack finestra;
    preparaApplicazione(app);
    iniziaGioco({sistema, finestra});
    settle();
    auto* avvio = qobject_cast<SchermoAvvio*>(finestra.currentWidget());
    if (!avvio) {
        fallisci("no start screen");
    }
    avvio->bottoneAvvio()->click();
    settle();
    auto* tavola = qobject_cast<SchermoTavola*>(finestra.currentWidget());
    if (!tavola) {
        fallisci("no board after Avvio");
    }
    std::printf("TAVOLA=%d\n", tavola->numeroTavola());

    constexpr int MassimoLanci = 10000;
    int lanci = 0;
    QStringList clic;
    while (messaggi.mostrati == 0) {
        if (++lanci > MassimoLanci) {
            fallisci("no win after 10000 rolls");
        }
        tavola->bottoneLancio()->click();
        clic << QStringLiteral("LANCIO");
        const Corsa& corsa = tavola->corsa();
        const int meta = corsa.posizione(corsa.turno());
        if (meta > NumeroCaselle) {
            tavola->bottoneVittoria()->click();
            clic << QStringLiteral("VITTORIA");
        } else if (meta == 0) {
            tavola->superficie()->casellaDiPartenza()->click();
            clic << QStringLiteral("PARTENZA");
        } else {
            tavola->casella(meta)->click();
            clic << QStringLiteral("CASELLA_%1").arg(meta);
        }
        settle();
        if (messaggi.mostrati == 0 && !corsa.puoLanciare()) {
            fallisci("the board did not take the move");
        }
    }
    std::printf("MOSSE=%d\n", lanci);
    for (const QString& c : std::as_const(clic)) {
        std::printf("%s\n", qPrintable(c));
    }
    return 0;
}
