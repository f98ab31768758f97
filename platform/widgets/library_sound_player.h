#pragma once

#include "platform/core/sound_library.h"
#include "platform/core/sound_player.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace platform {

// A sound player that binds a sound library (see sound_library.h) at its first play. Loading
// the audio system takes longer than a frame (10 ms, 30 ms from a cold disk, measured on the
// benchmark's machine), so it goes on on a thread of its own: a request returns at once, and the
// latest request plays as soon as the library is there. Where the library can't be loaded, every
// sound is the default one.
class LibrarySoundPlayer final : public SoundPlayer {
public:
    // libraryFile: the library's path, as QLibrary takes it (empty: no library, every sound the
    // default one); defaultSound: what plays instead where there is no library, by default the
    // desktop's own beep.
    explicit LibrarySoundPlayer(QString libraryFile, std::function<void()> defaultSound = {});
    ~LibrarySoundPlayer() override;
    void play(const QString& path) override;

private:
    void load();
    void bind(CreateSoundPlayer create);

    const QString libraryFile_;
    const std::function<void()> defaultSound_;
    QObject owner_; // lives on the user-interface thread; a late result dies with it
    std::unique_ptr<SoundPlayer> bound_;
    QString pending_;
    bool loading_ = false;
    std::thread loader_;
};

} // namespace platform
