#pragma once

#include "platform/core/sound_player.h"

#include <functional>
#include <utility>

namespace platform {

// A sound call that gives the desktop's default sound for every file: where the program knows
// no sound library, or the session no sound server.
class DefaultSoundPlayer final : public SoundPlayer {
public:
    explicit DefaultSoundPlayer(std::function<void()> defaultSound)
        : defaultSound_(std::move(defaultSound)) {}
    void play(const QString&) override { defaultSound_(); }

private:
    std::function<void()> defaultSound_;
};

} // namespace platform
