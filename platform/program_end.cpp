#include "platform/program_end.h"

#include <QApplication>

namespace platform {
namespace {

std::function<void()>& overridden() {
    static std::function<void()> end;
    return end;
}

} // namespace

void endProgram() {
    if (const auto& end = overridden(); end) {
        end();
        return;
    }
    // Close every screen without asking it anything, then leave the event loop.
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

void overrideProgramEnd(std::function<void()> end) {
    overridden() = std::move(end);
}

} // namespace platform
