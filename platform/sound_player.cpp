#include "platform/sound_player.h"

#include "platform/effect_sound_player.h"

#include <QCoreApplication>

namespace platform {
namespace {

// Created at the first play: until a sound is asked for, no audio code runs.
std::unique_ptr<SoundPlayer>& current() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

} // namespace

SoundPlayer& soundPlayer() {
    auto& player = current();
    if (!player) {
        player = std::make_unique<EffectSoundPlayer>();
        // The audio backend must go before the application object does, not at process exit.
        qAddPostRoutine([] { current().reset(); });
    }
    return *player;
}

std::unique_ptr<SoundPlayer> replaceSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    auto previous = std::move(current());
    current() = std::move(player);
    return previous;
}

} // namespace platform
