#include "platform/widgets/graphical_desktop.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace platform {
namespace {

QByteArray programName;
QtMessageHandler qtHandler = nullptr;

[[noreturn]] void endWithoutDesktop(const QByteArray& why) {
    std::fprintf(stderr, "%s: %s\n", programName.constData(), why.constData());
    std::fflush(stderr);
    // Straight out, in the middle of the application's making: nothing is written yet, and the
    // destructors of a half-made application are not to be trusted.
    ::_exit(1);
}

constexpr char NeedsDesktop[] = "needs a graphical desktop, and ";

// While the application is made: the platform plugin's failure to open the display, which Qt
// ends with an abort, becomes the one clear line; the warnings that lead up to it are left out.
void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray category = context.category ? context.category : "";
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QByteArray display = qgetenv("DISPLAY");
        endWithoutDesktop(NeedsDesktop + (display.isEmpty()
                                              ? QByteArrayLiteral("there is no display")
                                              : "the display " + display + " can't be opened"));
    }
    if ((category == "qt.qpa.xcb" && message.contains(QLatin1String("connect to display"))) ||
        (category == "qt.qpa.plugin" && message.contains(QLatin1String("Could not load")))) {
        return;
    }
    qtHandler(type, context, message);
}

// Once the platform is up, while the application is still being made: the screen must show
// true colour.
void checkScreen() {
    qInstallMessageHandler(qtHandler);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < 15) {
        endWithoutDesktop("needs a screen of thousands of colours (15 bits a pixel or more), and "
                          "this one has " +
                          QByteArray::number(screen->depth()) + " bits a pixel");
    }
}

// The platform the application will use: "-platform NAME" on the command line, else
// QT_QPA_PLATFORM, else Qt's default (xcb here).
QByteArray platformName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return argv[i + 1];
        }
    }
    return qgetenv("QT_QPA_PLATFORM");
}

} // namespace

void requireGraphicalDesktop(int argc, char** argv) {
    const char* name = argc > 0 && argv[0] ? std::strrchr(argv[0], '/') : nullptr;
    programName = name ? name + 1 : argc > 0 && argv[0] ? argv[0] : "program";
    const QByteArray platform = platformName(argc, argv);
    if ((platform.isEmpty() || platform.startsWith("xcb")) &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        endWithoutDesktop(NeedsDesktop +
                          QByteArrayLiteral("there is no display (DISPLAY is not set)"));
    }
    qtHandler = qInstallMessageHandler(duringStart);
    qAddPreRoutine(checkScreen);
}

} // namespace platform
