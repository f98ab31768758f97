/*
 * Turns each request into a wave held in memory and hands it to the system call, falling back on
 * the default callback when reading or starting fails.
 */
#include "platform/windows/winmm_sound_player.h"

#include "platform/audio/system_sound_player.h"

#include <windows.h>
// after windows.h, which it needs
#include <mmsystem.h>

namespace platform {

WinmmSoundPlayer::WinmmSoundPlayer(std::function<void()> defaultSound, SystemCall system)
    : defaultSound_(std::move(defaultSound)), system_(std::move(system)) {}

WinmmSoundPlayer::~WinmmSoundPlayer() {
    stop();
}

void WinmmSoundPlayer::stop() {
    // Non-empty only after the system has accepted a sound, so a repeated stop, or one after a
    // refusal, makes no system call.
    if (!image_.isEmpty()) {
        system_({}); // returns once the system has let go of the sound before
        image_ = {};
    }
    playing_ = Wave();
}

void WinmmSoundPlayer::play(const QString& path) {
    stop();
    std::optional<Wave> wave = readWave(path);
    if (!wave) {
        defaultSound_();
        return;
    }
    playing_ = std::move(*wave);
    // Taken after the move, because the view points into playing_ and is kept beyond this call.
    const QByteArrayView image = plainWaveFile(playing_);
    if (!system_(image)) {
        playing_ = Wave();
        defaultSound_(); // no output that takes this sound
        return;
    }
    image_ = image;
}

bool WinmmSoundPlayer::playWithWinmm(QByteArrayView image) {
    if (image.isEmpty()) {
        return ::PlaySoundW(nullptr, nullptr, 0) != FALSE;
    }
    // With SND_MEMORY the first argument is the address of the image, not a name, hence the cast.
    return ::PlaySoundW(reinterpret_cast<const wchar_t*>(image.data()), nullptr,
                        SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

std::unique_ptr<SoundPlayer> systemSoundPlayer(std::function<void()> defaultSound) {
    return std::make_unique<WinmmSoundPlayer>(std::move(defaultSound));
}

} // namespace platform
