#pragma once

#include <QString>

class QApplication;
struct SistemaEFinestra;
namespace platform {
class RandomSource;
}

// The program from its start to its end, in a QApplication already made: sets up the look, the
// language of the message boxes and the layout's direction, the name and the icon; makes the
// message box, the sound player (binding the sound library soundLibrary, the file name of a
// library beside the program, at the first sound) and
// the one window; seeds the generator from the clock, once; shows the start screen and runs until
// the program ends. Returns the exit code.
int eseguiProgramma(platform::RandomSource& generatore, const QString& soundLibrary);

// Its first step, for the drivers that open boards without the start screen: the fixed look of
// the buttons, Italian for the message boxes and a left-to-right layout on every desktop, the
// program's name and icon, and the pictures for denser screens (immagini-dense.rcc beside the
// program).
void preparaApplicazione(QApplication& app);

// Its last step before the event loop: seeds the generator from the clock, once, and shows the
// start screen, whose colour is the first draw after the seed.
void iniziaGioco(const SistemaEFinestra& gioco);
