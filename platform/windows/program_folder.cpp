// The program folder on Windows: Qt asks the system for the program file itself
// (GetModuleFileName), which never guesses.

#include "platform/core/program_folder.h"

#include <QCoreApplication>

namespace platform {

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
