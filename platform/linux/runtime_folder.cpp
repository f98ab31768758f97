// The runtime folder on Linux: XDG_RUNTIME_DIR, checked as Qt checks it (QStandardPaths) and
// as libpulse does.

#include "platform/core/runtime_folder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QtMessageHandler nextHandler = nullptr;

// Qt's warnings about the runtime folder: that there is none fit to use, and (a critical one,
// as Qt reports a failed system call) that it could not make one in the temporary folder given
// to it.
void withoutRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        message.startsWith(QLatin1String("QStandardPaths: ")) &&
        (message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
         message.contains(QLatin1String("runtime directory")))) {
        return;
    }
    if (nextHandler) {
        nextHandler(type, context, message);
    } else {
        qt_message_output(type, context, message); // not reached: Qt's own handler is there
    }
}

} // namespace

bool hasPrivateRuntimeFolder() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !folder.isEmpty() && ::lstat(folder.constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == S_IRWXU;
}

void keepQtFromMakingARuntimeFolder() {
    if (hasPrivateRuntimeFolder()) {
        return;
    }
    // A runtime folder named but not there holds nothing to be found, and Qt would make it.
    const QByteArray named = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!named.isEmpty() && ::lstat(named.constData(), &status) != 0 && errno == ENOENT) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // Qt makes its own runtime folder in QDir::tempPath(), which is TMPDIR: under /dev/null no
    // folder can be made, and Qt goes on without one, as it does where the making fails.
    qputenv("TMPDIR", "/dev/null");
    static bool installed = false;
    if (!installed) {
        installed = true;
        nextHandler = qInstallMessageHandler(withoutRuntimeFolderWarnings);
    }
}

} // namespace platform
