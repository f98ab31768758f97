#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's own options:
//   --lavagna    the whole game enlarged to fill the screen, for a classroom whiteboard
//   --help, -h   the usage, on standard output; needs no display
// Qt's own options (-platform, -display, -style...) are Qt's: it takes them from the command
// line when the application is made.
struct RigaDiComando {
    bool lavagna = false;
    bool aiuto = false;
};

// Reads the arguments that follow the program's name.
RigaDiComando leggiRigaDiComando(const QStringList& argomenti);
RigaDiComando leggiRigaDiComando(int argc, char** argv);

// The first of the arguments left once Qt has taken its own (the program's name first, as in
// QCoreApplication::arguments()) that the program does not know; empty when there is none.
QString argomentoSconosciuto(const QStringList& rimasti);

// Whether the desktop's language for messages is Italian; English otherwise.
bool desktopInItaliano();

// The usage that --help prints, and the line that names an unknown argument, in Italian or in
// English.
QString usoDelProgramma(bool italiano);
QString rifiutoDi(const QString& sconosciuto, bool italiano);

// Prints the usage on standard output, in the desktop's language; returns the exit code, 0.
int mostraUso();

// Once the application is made: an argument left that the program does not know is named on
// standard error in one line, in the desktop's language, and the program ends with 2.
std::optional<int> rifiutaArgomentiSconosciuti();
