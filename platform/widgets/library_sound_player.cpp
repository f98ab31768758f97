#include "platform/widgets/library_sound_player.h"

#include "platform/core/default_sound_player.h"

#include <QApplication>
#include <QLibrary>
#include <QTimer>

namespace platform {
namespace {

// The library starts loading a little after the first request, once the click that asked for
// the sound is surely on the screen: the first sound comes a few hundredths of a second late,
// the screen never does.
constexpr int LoadDelayMs = 50;

} // namespace

LibrarySoundPlayer::LibrarySoundPlayer(QString libraryFile, std::function<void()> defaultSound)
    : libraryFile_(std::move(libraryFile)),
      defaultSound_(defaultSound ? std::move(defaultSound) : &QApplication::beep) {}

LibrarySoundPlayer::~LibrarySoundPlayer() {
    if (loader_.joinable()) {
        loader_.join();
    }
}

void LibrarySoundPlayer::play(const QString& path) {
    if (bound_) {
        bound_->play(path);
        return;
    }
    pending_ = path; // a newer request replaces one still waiting
    if (!loading_) {
        loading_ = true;
        QTimer::singleShot(LoadDelayMs, &owner_, [this] { load(); });
    }
}

void LibrarySoundPlayer::load() {
    if (libraryFile_.isEmpty()) {
        bind(nullptr); // no library to look for
        return;
    }
    loader_ = std::thread([this] {
        QLibrary library(libraryFile_);
        const auto create =
            reinterpret_cast<CreateSoundPlayer>(library.resolve(CreateSoundPlayerEntry));
        // The player itself is made on the user-interface thread, where it plays.
        QMetaObject::invokeMethod(
            &owner_, [this, create] { bind(create); }, Qt::QueuedConnection);
    });
}

void LibrarySoundPlayer::bind(CreateSoundPlayer create) {
    SoundPlayer* player = create ? create() : nullptr;
    bound_.reset(player ? player
                        : new DefaultSoundPlayer(defaultSound_)); // the library stays loaded
    bound_->play(pending_);
    pending_.clear();
}

} // namespace platform
