#pragma once

namespace platform {

// The runtime folder is where a desktop session keeps what lasts as long as it does: the
// sockets of its servers (the sound server's among them). On Linux it is XDG_RUNTIME_DIR, and
// the desktop makes it; Qt and libpulse, where they find none fit to use, make one of their own
// in the temporary folder or the home, which outlives the program.

// Whether the session gives the program a private runtime folder: on Linux, XDG_RUNTIME_DIR
// names a folder (not a link) that is the user's own and that only the user may enter, read or
// write (mode 700), the folder Qt and libpulse accept. Always on Windows, which has none.
bool hasPrivateRuntimeFolder();

// Called first thing in main, before any application is made. Where there is no private
// runtime folder, Qt, as each application is made, makes one of its own in the temporary folder
// (runtime-USER) to look for a sandbox's mark in it, and leaves it behind; it would again where
// anything of it asked later. For the rest of the run Qt's temporary folder is one that can hold
// no folder (the game keeps no temporary file), and Qt's warnings about the runtime folder it
// could not make are left out; a runtime folder that is named but not there, which Qt would
// make, is no longer named. Nothing on Windows.
void keepQtFromMakingARuntimeFolder();

} // namespace platform
