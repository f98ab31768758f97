#pragma once

#include <QString>

namespace platform {

// The folder that holds the program file, with no closing separator (except at the root).
QString programFolder();

} // namespace platform
