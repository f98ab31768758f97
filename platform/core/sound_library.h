#pragma once

// A sound library: audio code in a shared library of its own, bound by name at the first play
// so that nothing of the audio system loads before a sound is wanted. Its one entry makes a
// new player, owned by the caller.

namespace platform {
class SoundPlayer;
}

extern "C" {
using CreateSoundPlayer = platform::SoundPlayer* (*)();
}

namespace platform {
constexpr char CreateSoundPlayerEntry[] = "platform_create_sound_player";
}
