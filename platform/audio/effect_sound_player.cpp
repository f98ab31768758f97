#include "platform/audio/effect_sound_player.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

EffectSoundPlayer::EffectSoundPlayer() = default;
EffectSoundPlayer::~EffectSoundPlayer() = default;

QSoundEffect* EffectSoundPlayer::effectFor(const QString& path) {
    if (QSoundEffect* e = effects_.value(path)) {
        return e;
    }
    auto* e = new QSoundEffect(&owner_);
    effects_.insert(path, e);
    // Loading goes on in the background: the request is honoured when it ends, unless a newer
    // request came in meanwhile.
    QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] {
        if (wanted_ != e) {
            return;
        }
        if (e->status() == QSoundEffect::Ready) {
            wanted_ = nullptr;
            e->play();
        } else if (e->status() == QSoundEffect::Error) {
            wanted_ = nullptr;
            QApplication::beep();
        }
    });
    e->setSource(QUrl::fromLocalFile(path));
    return e;
}

void EffectSoundPlayer::play(const QString& path) {
    wanted_ = nullptr;
    for (QSoundEffect* e : std::as_const(effects_)) {
        e->stop();
    }
    if (!QFileInfo(path).isFile()) {
        QApplication::beep(); // the desktop's default sound stands in for a missing file
        return;
    }
    QSoundEffect* e = effectFor(path);
    switch (e->status()) {
    case QSoundEffect::Ready:
        e->play();
        break;
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    default:
        wanted_ = e;
        break;
    }
}

} // namespace platform
