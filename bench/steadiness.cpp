// A whole morning of "Nuovo": opens a board, then asks that board's menu for a new one a
// thousand times, and prints the live widgets and the resident memory after 10 and after 1000
// changes. Run it on a display (xcb) or with QT_QPA_PLATFORM=offscreen.

#include "platform/core/random_source.h"
#include "platform/core/system.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/schermo_tavola.h"
#include "shell/apertura_tavole.h"
#include "shell/programma.h"
#include "shell/sistema_e_finestra.h"
#include "tests/driver/resident_memory.h"

#include <QAction>
#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Lets the new board paint and the old one go, as the event loop does between two clicks.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Plays nothing: the benchmark measures the screens.
class Silence final : public platform::SoundPlayer {
public:
    void play(const QString&) override {}
};

// The board on screen: the one visible SchermoTavola that is not `old`.
SchermoTavola* newBoard(const platform::ScreenStack& window, const SchermoTavola* old) {
    for (QWidget* w : window.screens()) {
        auto* f = qobject_cast<SchermoTavola*>(w);
        if (f && f != old && f->isVisible()) {
            return f;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    preparaApplicazione(app);
    platform::UniformSource random(platform::clockSeed());
    platform::ModalMessageBox messages;
    Silence sound;
    const platform::System system{random, messages, sound, [] { return QString(); }, [] {}};
    platform::ScreenStack window;
    messages.setOwner(&window);
    const SistemaEFinestra gioco{system, window};
    const int total = argc > 1 ? std::atoi(argv[1]) : 1000;

    SchermoTavola* board = apriTavola(1, nullptr, gioco);
    settle();
    long kib10 = -1;
    qsizetype widgets10 = -1;
    for (int i = 1; i <= total; ++i) {
        board->menuNuovo()->trigger(); // the menu's own path
        SchermoTavola* next = newBoard(window, board);
        if (!next) {
            std::fprintf(stderr, "steadiness: no board after change %d\n", i);
            return 1;
        }
        board = next;
        settle();
        if (i == 10) {
            kib10 = driver::residentKiB(getpid());
            widgets10 = QApplication::allWidgets().size();
        }
    }
    const long kibEnd = driver::residentKiB(getpid());
    const qsizetype widgetsEnd = QApplication::allWidgets().size();
    const double growthMiB = double(kibEnd - kib10) / 1024.0;

    std::printf("%-34s %12s %12s %9s %8s\n", "after \"Nuovo\" changes", "10", "1000", "diff",
                "target");
    std::printf("%-34s %12ld %12ld %9.2f %8s  %s\n", "resident (KiB; diff in MiB)", kib10, kibEnd,
                growthMiB, "<= 1 MiB", growthMiB <= 1.0 ? "met" : "MISSED");
    std::printf("%-34s %12lld %12lld %9lld %8s  %s\n", "live widgets", (long long)widgets10,
                (long long)widgetsEnd, (long long)(widgetsEnd - widgets10), "same",
                widgetsEnd == widgets10 ? "met" : "MISSED");
    return 0;
}
