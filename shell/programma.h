#pragma once

#include <QString>

namespace platform {
class RandomSource;
}

// The program from its start to its end, around the generator it is given: makes the message
// box, the sound player (binding the sound library at soundLibrary at the first sound) and
// the one window, shows the start screen and runs until the program ends. Returns the exit
// code.
int EseguiProgramma(platform::RandomSource& generatore, const QString& soundLibrary);
