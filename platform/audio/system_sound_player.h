#pragma once

#include "platform/core/sound_player.h"

#include <functional>
#include <memory>

namespace platform {

// The sound call of the system the program was built for: the sound server through libpulse on
// Linux (platform/linux), the multimedia library's PlaySound on Windows (platform/windows).
// Either reads the file once with readWave and plays defaultSound where it is not a sound. On
// Linux, a session without a private runtime folder (platform/core/runtime_folder.h) gives
// defaultSound for every sound, unless the user named the sound server.
std::unique_ptr<SoundPlayer> systemSoundPlayer(std::function<void()> defaultSound);

} // namespace platform
