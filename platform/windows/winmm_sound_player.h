#pragma once

#include "platform/audio/wave_file.h"
#include "platform/core/sound_player.h"

#include <QByteArrayView>

#include <functional>

namespace platform {

// Plays waveform files with PlaySound of the Windows multimedia library, asynchronously: a
// request returns at once and the system plays on. The file is read and checked in full with
// readWave before anything reaches the system, which is handed the checked samples in memory,
// as a plain waveform file made where the file was read, never the file's name; a file that is
// not a sound, or a sound the system refuses, gives the default sound instead. One sound at a
// time: a new request stops the one still playing, and lets go of its memory, before the next
// file is read.
class WinmmSoundPlayer final : public SoundPlayer {
public:
    // The system's side: start a whole waveform file held in memory (image), or, given an
    // empty one, stop the sound playing. True where the system took the request.
    using SystemCall = std::function<bool(QByteArrayView image)>;

    explicit WinmmSoundPlayer(std::function<void()> defaultSound,
                              SystemCall system = &playWithWinmm);
    ~WinmmSoundPlayer() override;
    WinmmSoundPlayer(const WinmmSoundPlayer&) = delete;
    WinmmSoundPlayer& operator=(const WinmmSoundPlayer&) = delete;

    void play(const QString& path) override;

    // PlaySoundW from memory, with SND_ASYNC, and SND_NODEFAULT: the player, not the system,
    // decides when the default sound plays.
    static bool playWithWinmm(QByteArrayView image);

private:
    void stop();

    std::function<void()> defaultSound_;
    SystemCall system_;
    // The sound playing, and its image within it: the system reads it from there for as long
    // as it plays, so it is released only once the system has been told to stop.
    Wave playing_;
    QByteArrayView image_;
};

} // namespace platform
