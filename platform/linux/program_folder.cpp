// The program folder on Linux: the folder of the program file as the kernel names it
// (/proc/self/exe, which follows the launcher's link to the real program). Where /proc is not
// there, Qt would take the folder from argv[0] or the current folder, which whoever starts the
// program chooses: a library or a file placed there would be the game's. No folder, then.

#include "platform/core/program_folder.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

QString programFolder() {
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace platform
