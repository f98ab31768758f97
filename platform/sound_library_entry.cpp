// The entry of the sound library, looked up by name at the first play.

#include "platform/effect_sound_player.h"
#include "platform/sound_library.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT platform::SoundPlayer* trevalo_crea_lettore() {
    return new platform::EffectSoundPlayer;
}
