#pragma once

#include <QString>

namespace platform {

// The folder that holds the program file, with no closing separator (except at the root).
QString programFolder();

// Tests point the program folder elsewhere; an empty text goes back to the real one.
void overrideProgramFolder(const QString& folder);

} // namespace platform
