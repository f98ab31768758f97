#include "shell/programma.h"

#include "platform/core/program_folder.h"
#include "platform/core/system.h"
#include "platform/widgets/library_sound_player.h"
#include "platform/widgets/modal_message_box.h"
#include "platform/widgets/program_end.h"
#include "platform/widgets/screen_stack.h"
#include "race/board/tema.h"
#include "services/titolo.h"
#include "shell/schermo_avvio.h"
#include "shell/sistema_e_finestra.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

void preparaApplicazione(QApplication& app) {
    // On Wayland no window of the game has a title bar (its boxes are drawn inside it), so Qt
    // need not start the graphics stack to learn whether it could draw one: 40 ms at start-up.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
    // One style everywhere, so that the desktop's theme cannot change the look of the board.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setApplicationName(QStringLiteral("trevalo"));
    QApplication::setApplicationDisplayName(TitoloGioco);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trevalo"));
    // The pictures for denser screens, beside the program, opened only where a screen is
    // denser than 100 %: opening them costs half a megabyte of resident memory. Without them a
    // denser screen shows the 32 x 32 pictures enlarged.
    const auto apriImmaginiDense = [&app](QScreen* schermo) {
        if (schermo->devicePixelRatio() <= 1.0 ||
            QFile::exists(QStringLiteral(":/icone/64/dado.png"))) {
            return; // not wanted, or open already
        }
        const QString cartella = platform::programFolder();
        const QString file = cartella + QStringLiteral("/immagini-dense.rcc");
        if (!cartella.isEmpty() && QResource::registerResource(file)) {
            // Closed with the application, so that nothing of it outlives the program's end.
            QObject::connect(&app, &QObject::destroyed,
                             [file] { QResource::unregisterResource(file); });
        }
    };
    for (QScreen* schermo : QGuiApplication::screens()) {
        apriImmaginiDense(schermo);
    }
    QObject::connect(&app, &QGuiApplication::screenAdded, &app, apriImmaginiDense);
    QApplication::setWindowIcon(iconaFinestra(immagineDado()));

    // The game is Italian throughout: Qt's own texts (the message boxes' buttons) in Italian
    // too, whatever the desktop's language, and the layout left to right on every desktop (a
    // desktop in a language written right to left would mirror the menu bar and the boxes).
    auto* traduzione = new QTranslator(&app);
    if (traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(traduzione);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

int eseguiProgramma(platform::RandomSource& generatore, const QString& soundLibrary) {
    preparaApplicazione(*qApp);
    // The sound library beside the program; none where the program folder is not known.
    const QString cartella = platform::programFolder();
    // Made in this order, they go in the opposite one when the program ends: the screens
    // first, then the sound player with the audio system, all before the application object.
    platform::ModalMessageBox messaggi;
    platform::LibrarySoundPlayer suoni(
        cartella.isEmpty() ? QString() : cartella + QLatin1Char('/') + soundLibrary);
    const platform::System sistema{generatore, messaggi, suoni, &platform::programFolder,
                                   &platform::endProgram};
    platform::ScreenStack finestra;
    messaggi.setOwner(&finestra);         // every box opens over the game's one window
    finestra.setWindowTitle(TitoloGioco); // the name in the task bar

    iniziaGioco({sistema, finestra});
    return QApplication::exec();
}

void iniziaGioco(const SistemaEFinestra& gioco) {
    gioco.sistema.random.seed(platform::clockSeed());
    gioco.finestra.showScreen(new SchermoAvvio(gioco));
}
