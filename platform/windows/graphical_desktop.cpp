// On Windows a program of the desktop always starts in a user's session, with its desktop:
// there is no display to name in the environment and nothing to check before the application is
// made. (The variables that name an X11 or Wayland display mean nothing here.)

#include "platform/widgets/graphical_desktop.h"

namespace platform {

void requireGraphicalDesktop(int, char**) {}

} // namespace platform
