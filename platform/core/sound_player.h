#pragma once

#include <QString>

namespace platform {

// The sound call: start a waveform file and return at once.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound at path and returns at once. A new request stops a sound still playing.
    // A file that is missing or can't be played gives the desktop's default sound instead;
    // nothing reaches the caller as an error.
    virtual void play(const QString& path) = 0;
};

} // namespace platform
