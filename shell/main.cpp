// The program: its options, the application, the one generator, and the sound library beside
// the program.

#include "platform/core/random_source.h"
#include "platform/core/runtime_folder.h"
#include "platform/widgets/graphical_desktop.h"
#include "shell/lavagna.h"
#include "shell/programma.h"
#include "shell/riga_di_comando.h"

#include <QApplication>

int main(int argc, char** argv) {
    const RigaDiComando riga = leggiRigaDiComando(argc, argv);
    if (riga.aiuto) {
        return mostraUso(); // no display needed
    }
    platform::keepQtFromMakingARuntimeFolder(); // before anything of Qt's asks for one
    platform::requireGraphicalDesktop(argc, argv);
    if (riga.lavagna) {
        ingrandisciPerLaLavagna(argc, argv); // before the application: Qt reads its scale once
    }
    QApplication app(argc, argv);
    if (const std::optional<int> fine = rifiutaArgomentiSconosciuti()) {
        return *fine;
    }
    platform::UniformSource generatore;
    return eseguiProgramma(generatore, QStringLiteral(TREVALO_SOUND_LIBRARY));
}
