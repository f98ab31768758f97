#pragma once

namespace platform {
struct System;
class ScreenStack;
} // namespace platform

// What every screen of the shell works with: the system the platform gives and the one window that
// shows the screens. Both outlive every screen.
struct SistemaEFinestra {
    const platform::System& sistema;
    platform::ScreenStack& finestra;
};
