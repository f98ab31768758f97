#pragma once

#include "platform/sound_player.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace platform {

// Plays waveform files with QSoundEffect, which never blocks and copes with a machine that has
// no audio device. One effect at a time: a new request stops the one before.
class EffectSoundPlayer final : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void play(const QString& path) override;

private:
    QObject owner_;
    QPointer<QSoundEffect> effect_;
    QString path_;
};

} // namespace platform
