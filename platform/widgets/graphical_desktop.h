#pragma once

namespace platform {

// Called first thing in main, before the application is made: where there is no graphical
// desktop to show the program, it ends with one line on the error output and status 1, not
// with Qt's abort. No desktop is: no display named in the environment, a display that can't be
// opened, or a screen of fewer than 15 bits a pixel (Qt's painting needs true colour there and
// draws nothing on an 8-bit or 1-bit screen). The line names the program as argv[0] does.
void requireGraphicalDesktop(int argc, char** argv);

} // namespace platform
