// The program: makes the platform's services and the one window, and hands them to the start
// screen.

#include "platform/core/program_folder.h"
#include "platform/core/random_source.h"
#include "platform/core/services.h"
#include "platform/widgets/library_sound_player.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/program_end.h"
#include "platform/widgets/screen_stack.h"
#include "shell/applicazione.h"
#include "shell/contesto.h"
#include "shell/modulo1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PreparaApplicazione(app);

    platform::UniformSource generatore;
    platform::ModalMessageBox messaggi;
    // The audio code is the library beside the program, bound at the first sound.
    platform::LibrarySoundPlayer suoni(platform::programFolder() +
                                       QStringLiteral("/" TREVALO_SOUND_LIBRARY));
    const platform::Services servizi{generatore, messaggi, suoni, &platform::programFolder,
                                     &platform::endProgram};
    platform::ScreenStack schermi;
    schermi.setWindowTitle(QStringLiteral("Trevalo")); // the name in the task bar

    Modulo1::Main({servizi, schermi});
    return QApplication::exec();
}
