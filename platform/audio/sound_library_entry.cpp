// The entry of the sound library, looked up by its name, CreateSoundPlayerEntry, at the first
// play.

#include "platform/audio/system_sound_player.h"
#include "platform/core/sound_library.h"

#include <QApplication>

#include <type_traits>

extern "C" Q_DECL_EXPORT platform::SoundPlayer* platform_create_sound_player() {
    // The desktop's own default sound stands in for a file that can't be played.
    return platform::systemSoundPlayer([] { QApplication::beep(); }).release();
}

static_assert(std::is_same_v<decltype(&platform_create_sound_player), CreateSoundPlayer>);
