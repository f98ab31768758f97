// The game for the runs of the real program: the same program, but its generator keeps the
// seed given on the command line and ignores the clock, so that a run plays the same boards and
// the same dice each time its seed is given again.
//   trevalo_seminato SEED

#include "platform/widgets/graphical_desktop.h"
#include "shell/programma.h"
#include "tests/driver/seme_fisso.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    platform::requireGraphicalDesktop(argc, argv);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: trevalo_seminato SEED\n");
        return 2;
    }
    SemeFisso generatore(std::strtoull(argv[1], nullptr, 10));
    return eseguiProgramma(generatore, QStringLiteral(TREVALO_SOUND_LIBRARY));
}
