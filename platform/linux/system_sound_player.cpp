// The system's sound call on Linux: the desktop's sound server, through libpulse, where the
// session says where to find it.

#include "platform/audio/system_sound_player.h"

#include "platform/core/default_sound_player.h"
#include "platform/core/runtime_folder.h"
#include "platform/linux/pulse_sound_player.h"

#include <QtGlobal>

namespace platform {
// The sound server of a session keeps its socket in the session's runtime folder. Where there is
// no private one, libpulse, looking for the server, would make a folder of its own: one in the
// temporary folder with a link to it in the user's configuration (~/.config/pulse), or one
// inside a runtime folder that is not private, all left behind, for a server that can't be
// there. Unless the user named the server (PULSE_SERVER) or libpulse's folder
// (PULSE_RUNTIME_PATH), libpulse is not asked, and every sound is the desktop's default one. A
// server started outside a session, which libpulse would find through that link, is named with
// PULSE_SERVER.
std::unique_ptr<SoundPlayer> systemSoundPlayer(std::function<void()> defaultSound) {
    if (!hasPrivateRuntimeFolder() && qEnvironmentVariableIsEmpty("PULSE_SERVER") &&
        qEnvironmentVariableIsEmpty("PULSE_RUNTIME_PATH")) {
        return std::make_unique<DefaultSoundPlayer>(std::move(defaultSound));
    }
    return std::make_unique<PulseSoundPlayer>(std::move(defaultSound));
}

} // namespace platform
