#include "platform/audio/wave_sound_player.h"

#include "platform/audio/wave_file.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace platform {

WaveSoundPlayer::WaveSoundPlayer(std::function<void()> defaultSound)
    : defaultSound_(std::move(defaultSound)) {}

WaveSoundPlayer::~WaveSoundPlayer() {
    stop();
}

void WaveSoundPlayer::stop() {
    if (sink_) {
        sink_->disconnect();
        sink_->stop();
        sink_.reset();
    }
    stream_.close();
}

void WaveSoundPlayer::play(const QString& path) {
    stop();
    std::optional<Wave> wave = readWave(path);
    if (!wave) {
        defaultSound_();
        return;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        return; // no audio output: the sound plays to nobody
    }
    QAudioFormat format;
    format.setSampleRate(wave->sampleRate);
    format.setChannelCount(wave->channels);
    format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) {
        defaultSound_();
        return;
    }

    samples_ = std::move(wave->samples);
    stream_.setBuffer(&samples_);
    stream_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(output, format);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                     [this, sink = sink_.get()](QAudio::State state) {
                         if (state == QAudio::IdleState) {
                             // The sound has ended: give the output back at once.
                             sink->stop();
                         } else if (state == QAudio::StoppedState &&
                                    sink->error() != QAudio::NoError &&
                                    sink->error() != QAudio::UnderrunError) {
                             defaultSound_(); // the output refused the sound
                         }
                     });
    // A fifth of a second ahead: enough to ride over a busy moment, and the output is given
    // back soon after the sound ends (the server's own default holds two seconds).
    sink_->setBufferSize(format.bytesForDuration(200000));
    sink_->start(&stream_);
}

} // namespace platform
