#include "platform/sound_player.h"

#include "platform/program_folder.h"
#include "platform/sound_library.h"

#include <QApplication>
#include <QLibrary>
#include <QTimer>

#include <thread>

namespace platform {
namespace {

// Where the sound library can't be loaded, every sound is the desktop's default one.
class DefaultSoundOnly final : public SoundPlayer {
public:
    void play(const QString&) override { QApplication::beep(); }
};

// Binds the sound library by name at its first play. Loading the audio system takes longer
// than a frame, so it goes on beside the game: the request returns at once, the dice are on
// the screen meanwhile, and the latest request plays as soon as the library is there.
class LibrarySoundPlayer final : public SoundPlayer {
    static constexpr int LoadDelayMs = 50;

public:
    LibrarySoundPlayer() = default;
    ~LibrarySoundPlayer() override {
        if (loader_.joinable()) {
            loader_.join();
        }
    }

    void play(const QString& path) override {
        if (bound_) {
            bound_->play(path);
            return;
        }
        pending_ = path; // a newer request replaces one still waiting
        if (!loading_) {
            loading_ = true;
            // Started a little later, once the click that asked for the sound is surely on
            // the screen: the first sound comes a few hundredths of a second late, the screen
            // never does.
            QTimer::singleShot(LoadDelayMs, &owner_, [this] { load(); });
        }
    }

private:
    void load() {
        const QString file =
            programFolder() + QStringLiteral("/") + QStringLiteral(TREVALO_SOUND_LIBRARY);
        loader_ = std::thread([this, file] {
            QLibrary library(file);
            const auto create =
                reinterpret_cast<TrevaloCreaLettore>(library.resolve(TREVALO_SOUND_ENTRY));
            // The player itself is made on the user-interface thread, where it plays.
            QMetaObject::invokeMethod(
                &owner_, [this, create] { bind(create); }, Qt::QueuedConnection);
        });
    }

    void bind(TrevaloCreaLettore create) {
        SoundPlayer* player = create ? create() : nullptr;
        bound_.reset(player ? player : new DefaultSoundOnly); // the library stays loaded
        bound_->play(pending_);
        pending_.clear();
    }

    QObject owner_; // lives on the user-interface thread; a late result dies with it
    std::unique_ptr<SoundPlayer> bound_;
    QString pending_;
    bool loading_ = false;
    std::thread loader_;
};

std::unique_ptr<SoundPlayer>& current() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

} // namespace

SoundPlayer& soundPlayer() {
    auto& player = current();
    if (!player) {
        player = std::make_unique<LibrarySoundPlayer>();
        // The audio backend must go before the application object does, not at process exit.
        qAddPostRoutine([] { current().reset(); });
    }
    return *player;
}

std::unique_ptr<SoundPlayer> replaceSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    auto previous = std::move(current());
    current() = std::move(player);
    return previous;
}

} // namespace platform
