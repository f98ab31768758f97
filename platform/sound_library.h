#pragma once

// The sound library: the audio code lives in a library of its own beside the program file,
// bound by name at the first play, so that nothing of the audio system loads at start-up.

namespace platform {
class SoundPlayer;
}

// The file name of the library, without prefix or suffix.
#define TREVALO_SOUND_LIBRARY "trevalo_suono"
// Its one entry: a new player, owned by the caller.
#define TREVALO_SOUND_ENTRY "trevalo_crea_lettore"
extern "C" {
using TrevaloCreaLettore = platform::SoundPlayer* (*)();
}
