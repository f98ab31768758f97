#pragma once

#include "platform/core/message_box.h"
#include "platform/core/random_source.h"
#include "platform/core/sound_player.h"

#include <QString>

#include <functional>

namespace platform {

// What the game asks of the platform. The program makes one set at start-up and hands it to
// every screen and race it creates; a test hands scripted ones. Each must outlive the screens.
struct System {
    RandomSource& random;                   // the one generator of the program
    MessageBox& messageBox;                 // modal boxes
    SoundPlayer& sound;                     // the sound call
    std::function<QString()> programFolder; // the folder of the program file
    std::function<void()> endProgram;       // ends the program at once
};

} // namespace platform
