// The program: the application, the one generator, and the sound library beside the program.

#include "platform/core/program_folder.h"
#include "platform/core/random_source.h"
#include "platform/widgets/graphical_desktop.h"
#include "shell/programma.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::requireGraphicalDesktop(argc, argv);
    QApplication app(argc, argv);
    platform::UniformSource generatore;
    return eseguiProgramma(generatore,
                           platform::programFolder() + QStringLiteral("/" TREVALO_SOUND_LIBRARY));
}
