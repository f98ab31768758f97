#pragma once

#include <QString>

#include <memory>

// The sound call of the game: start a waveform file and return at once.
namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound at path and returns at once. A new request stops a sound still playing.
    // A file that is missing or can't be played gives the desktop's default sound instead;
    // nothing reaches the caller as an error.
    virtual void play(const QString& path) = 0;
};

// The player every sound of the game goes through. The real one binds to the audio system at
// its first play, not before.
SoundPlayer& soundPlayer();
std::unique_ptr<SoundPlayer> replaceSoundPlayer(std::unique_ptr<SoundPlayer> player);

} // namespace platform
