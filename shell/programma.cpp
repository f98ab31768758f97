#include "shell/programma.h"

#include "platform/core/program_folder.h"
#include "platform/core/services.h"
#include "platform/widgets/library_sound_player.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/program_end.h"
#include "platform/widgets/screen_stack.h"
#include "shell/contesto.h"
#include "shell/modulo1.h"

#include <QApplication>

int EseguiProgramma(platform::RandomSource& generatore, const QString& soundLibrary) {
    // Made in this order, they go in the opposite one when the program ends: the screens
    // first, then the sound player with the audio system, all before the application object.
    platform::ModalMessageBox messaggi;
    platform::LibrarySoundPlayer suoni(soundLibrary);
    const platform::Services servizi{generatore, messaggi, suoni, &platform::programFolder,
                                     &platform::endProgram};
    platform::ScreenStack schermi;
    messaggi.setOwner(&schermi); // every box opens over the game's one window
    schermi.setWindowTitle(QStringLiteral("Trevalo")); // the name in the task bar

    Modulo1::Main({servizi, schermi});
    return QApplication::exec();
}
