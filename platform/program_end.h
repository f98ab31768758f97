#pragma once

#include <functional>

namespace platform {

// Ends the program at once: the event loop stops, no further handler runs, the process exits
// with code 0.
void endProgram();

// Tests put a recorder in place of the real end; an empty function restores it.
void overrideProgramEnd(std::function<void()> end);

} // namespace platform
