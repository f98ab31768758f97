#pragma once

namespace platform {

// Makes the standard output and error reach the console the program was started from, before
// it writes there (its usage, the refusal of an option). A program of the Windows desktop has
// no console of its own: started from cmd or PowerShell, it would say nothing. Output already
// sent to a file or a pipe stays there; elsewhere the streams are the terminal's already.
void useStartingConsole();

} // namespace platform
