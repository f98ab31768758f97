#pragma once

#include <QString>

namespace platform {

// The folder that holds the program file, with no closing separator (except at the root); empty
// where the system cannot say for certain (each system answers its own way: platform/linux,
// platform/windows). Never a guess from how the program was started.
QString programFolder();

} // namespace platform
