#include "platform/windows/winmm_sound_player.h"

#include "platform/audio/system_sound_player.h"
#include "platform/audio/wave_file.h"

#include <windows.h>
// after windows.h, which it needs
#include <mmsystem.h>

namespace platform {

WinmmSoundPlayer::WinmmSoundPlayer(std::function<void()> defaultSound, SystemCall system)
    : defaultSound_(std::move(defaultSound)), system_(std::move(system)) {}

WinmmSoundPlayer::~WinmmSoundPlayer() {
    if (!image_.isEmpty()) {
        system_(nullptr);
    }
}

void WinmmSoundPlayer::play(const QString& path) {
    const std::optional<Wave> wave = readWave(path);
    if (!image_.isEmpty()) {
        system_(nullptr); // returns once the system has let go of the sound before
        image_.clear();
    }
    if (!wave) {
        defaultSound_();
        return;
    }
    image_ = waveFileBytes(*wave);
    if (!system_(&image_)) {
        image_.clear();
        defaultSound_(); // no output that takes this sound
    }
}

bool WinmmSoundPlayer::playWithWinmm(const QByteArray* image) {
    if (!image) {
        return ::PlaySoundW(nullptr, nullptr, 0) != FALSE;
    }
    return ::PlaySoundW(reinterpret_cast<const wchar_t*>(image->constData()), nullptr,
                        SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

std::unique_ptr<SoundPlayer> systemSoundPlayer(std::function<void()> defaultSound) {
    return std::make_unique<WinmmSoundPlayer>(std::move(defaultSound));
}

} // namespace platform
