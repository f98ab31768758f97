#pragma once

#include "platform/core/sound_player.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

namespace platform {

// Plays waveform files with QSoundEffect, which never blocks and copes with a machine that has
// no audio device. Each file is decoded once, at its first play; a new request stops whatever
// is still playing.
class EffectSoundPlayer final : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void play(const QString& path) override;

private:
    QSoundEffect* effectFor(const QString& path);

    QObject owner_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* wanted_ = nullptr; // asked for while still loading
};

} // namespace platform
