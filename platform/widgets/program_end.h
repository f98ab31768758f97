#pragma once

namespace platform {

// Ends the program at once: every window closes without being asked, the event loop stops and
// the process exits with code 0.
void endProgram();

} // namespace platform
