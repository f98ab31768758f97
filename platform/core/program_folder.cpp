/*
 * Asks Qt on each call, so the application object must exist by then.
 */
#include "platform/core/program_folder.h"

#include <QCoreApplication>

namespace platform {

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
