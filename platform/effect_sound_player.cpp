#include "platform/effect_sound_player.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

EffectSoundPlayer::EffectSoundPlayer() = default;
EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(const QString& path) {
    if (effect_) {
        effect_->stop();
    }
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    if (!effect_ || path_ != path) {
        // A fresh effect for a new file: the old one is stopped and dropped, and a late
        // status from it can no longer start anything.
        delete effect_;
        effect_ = new QSoundEffect(&owner_);
        path_ = path;
        QSoundEffect* effect = effect_;
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            switch (effect->status()) {
            case QSoundEffect::Ready:
                if (effect->property("wanted").toBool()) {
                    effect->setProperty("wanted", false);
                    effect->play();
                }
                break;
            case QSoundEffect::Error:
                if (effect->property("wanted").toBool()) {
                    effect->setProperty("wanted", false);
                    QApplication::beep();
                }
                break;
            default:
                break;
            }
        });
        effect->setProperty("wanted", true);
        effect->setSource(QUrl::fromLocalFile(path));
        return;
    }
    switch (effect_->status()) {
    case QSoundEffect::Ready:
        effect_->play();
        break;
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    default:
        effect_->setProperty("wanted", true); // still loading: plays once it is ready
        break;
    }
}

} // namespace platform
