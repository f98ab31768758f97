// A Linux program's standard streams are those of the terminal or the pipe it was started
// from: nothing to do.

#include "platform/core/starting_console.h"

namespace platform {

void useStartingConsole() {}

} // namespace platform
