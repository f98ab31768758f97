#pragma once

#include <sys/types.h>

namespace driver {

// The resident memory of a process (VmRSS), in KiB; -1 where it can't be read (a process that
// has ended).
long residentKiB(pid_t pid);

} // namespace driver
