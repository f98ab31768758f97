#pragma once

namespace platform {
struct Services;
class ScreenStack;
} // namespace platform

// What every screen of the shell works with: the platform's services and the one window that
// shows the screens. Both outlive every screen.
struct ServiziEFinestra {
    const platform::Services& servizi;
    platform::ScreenStack& finestra;
};
