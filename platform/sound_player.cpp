#include "platform/sound_player.h"

#include "platform/program_folder.h"
#include "platform/sound_library.h"

#include <QApplication>
#include <QLibrary>

namespace platform {
namespace {

// Where the sound library can't be loaded, every sound is the desktop's default one.
class DefaultSoundOnly final : public SoundPlayer {
public:
    void play(const QString&) override { QApplication::beep(); }
};

std::unique_ptr<SoundPlayer> bindSoundLibrary() {
    QLibrary library(programFolder() + QStringLiteral("/") + QStringLiteral(TREVALO_SOUND_LIBRARY));
    const auto create = reinterpret_cast<TrevaloCreaLettore>(library.resolve(TREVALO_SOUND_ENTRY));
    if (SoundPlayer* player = create ? create() : nullptr) {
        return std::unique_ptr<SoundPlayer>(player); // the library stays loaded
    }
    return std::make_unique<DefaultSoundOnly>();
}

// Bound at the first play: until a sound is asked for, no audio code is even loaded.
std::unique_ptr<SoundPlayer>& current() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

} // namespace

SoundPlayer& soundPlayer() {
    auto& player = current();
    if (!player) {
        player = bindSoundLibrary();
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
