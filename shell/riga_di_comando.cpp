/*
 * The command line is read in two passes, one on each side of the making of the QApplication. The
 * first scans the raw arguments for the program's own options and passes over all others, since
 * Qt's are still among them. The second looks at what Qt has left and turns the first unknown
 * argument into an exit code. The texts are built apart from the printing, with the language
 * passed in as a flag.
 */
#include "shell/riga_di_comando.h"

#include "platform/core/starting_console.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace {

// Both passes compare with this one constant, so an option accepted by the first is not refused by
// the second.
const QString OpzioneLavagna = QStringLiteral("--lavagna");

// Where the rules of the game are told at length: the manual page, where the system has one.
constexpr char Manuale[] = TREVALO_MANUALE;

bool chiedeAiuto(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

RigaDiComando leggiRigaDiComando(const QStringList& argomenti) {
    RigaDiComando riga;
    for (const QString& a : argomenti) {
        // Once set, a flag stays set: order and repetition do not matter.
        riga.lavagna = riga.lavagna || a == OpzioneLavagna;
        riga.aiuto = riga.aiuto || chiedeAiuto(a);
    }
    return riga;
}

QString argomentoSconosciuto(const QStringList& rimasti) {
    // Index 0 is the program's name. For "trevalo --lavagna --foo --bar" the result is "--foo".
    for (qsizetype i = 1; i < rimasti.size(); ++i) {
        if (rimasti.at(i) != OpzioneLavagna && !chiedeAiuto(rimasti.at(i))) {
            return rimasti.at(i);
        }
    }
    return {};
}

bool desktopInItaliano() {
    const QStringList lingue = QLocale::system().uiLanguages();
    // Only the first, preferred language counts: "it-IT" gives Italian, but "en-US" followed by
    // "it-IT" gives English.
    return !lingue.isEmpty() && lingue.first().startsWith(QLatin1String("it"));
}

QString usoDelProgramma(bool italiano) {
    QString uso = italiano
                      ? QStringLiteral("Uso: trevalo [--lavagna]\n"
                                       "Una gara lungo un percorso di figure con addizioni e "
                                       "sottrazioni.\n"
                                       "\n"
                                       "  --lavagna   tutto il gioco ingrandito fino a riempire "
                                       "lo schermo,\n"
                                       "              per la lavagna interattiva della classe\n"
                                       "  -h, --help  mostra questo aiuto\n")
                      : QStringLiteral("Usage: trevalo [--lavagna]\n"
                                       "Race along a path of pictures by adding and subtracting.\n"
                                       "\n"
                                       "  --lavagna   the whole game enlarged to fill the screen, "
                                       "for a\n"
                                       "              classroom's interactive whiteboard\n"
                                       "  -h, --help  show this help\n");
    // With an empty path the first character is the terminator, and the line about the manual is
    // left out.
    if (*Manuale) {
        uso += (italiano ? QStringLiteral("\nCome si gioca: %1\n")
                         : QStringLiteral("\nHow to play: %1\n"))
                   .arg(QLatin1String(Manuale));
    }
    return uso;
}

QString rifiutoDi(const QString& sconosciuto, bool italiano) {
    return italiano ? QStringLiteral("trevalo: opzione sconosciuta: %1 (trevalo --help per "
                                     "l'aiuto)")
                          .arg(sconosciuto)
                    : QStringLiteral("trevalo: unknown option: %1 (trevalo --help for help)")
                          .arg(sconosciuto);
}

RigaDiComando leggiRigaDiComando(int argc, char** argv) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) {
        argomenti << QString::fromLocal8Bit(argv[i]);
    }
    return leggiRigaDiComando(argomenti);
}

int mostraUso() {
    platform::useStartingConsole();
    // The converted bytes are a temporary that lives until the call ends, long enough for the
    // pointer to stay valid.
    std::fputs(usoDelProgramma(desktopInItaliano()).toLocal8Bit().constData(), stdout);
    return 0;
}

std::optional<int> rifiutaArgomentiSconosciuti() {
    // Needs the application object, which holds the arguments.
    const QString sconosciuto = argomentoSconosciuto(QCoreApplication::arguments());
    if (sconosciuto.isEmpty()) {
        return std::nullopt;
    }
    platform::useStartingConsole();
    std::fprintf(stderr, "%s\n",
                 rifiutoDi(sconosciuto, desktopInItaliano()).toLocal8Bit().constData());
    return 2;
}
