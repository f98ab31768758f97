#pragma once

#include "platform/core/sound_player.h"

#include <QBuffer>
#include <QByteArray>

#include <functional>
#include <memory>

class QAudioSink;

namespace platform {

// Plays waveform files on the desktop's default audio output. The file is read and checked in
// full before anything reaches the audio system; a file that is not a sound it can play gives
// the default sound instead. One sound at a time: a new request stops the one still playing.
// Where there is no audio output, a sound plays to nobody and nothing else happens.
class WaveSoundPlayer final : public SoundPlayer {
public:
    explicit WaveSoundPlayer(std::function<void()> defaultSound);
    ~WaveSoundPlayer() override;
    void play(const QString& path) override;

private:
    void stop();

    std::function<void()> defaultSound_;
    QByteArray samples_;
    QBuffer stream_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace platform
