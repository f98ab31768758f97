// The entry of the sound library, looked up by its name, CreateSoundPlayerEntry, at the first
// play.

#include "platform/audio/effect_sound_player.h"
#include "platform/core/sound_library.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT platform::SoundPlayer* platform_create_sound_player() {
    return new platform::EffectSoundPlayer;
}

static_assert(std::is_same_v<decltype(&platform_create_sound_player), CreateSoundPlayer>);
