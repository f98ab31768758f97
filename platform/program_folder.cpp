/*
 * Answers with the override while one is set, otherwise with Qt's directory, which needs a live
 * application object.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {

QString& overridden() {
    static QString folder;
    return folder;
}

} // namespace

QString programFolder() {
    const QString& folder = overridden();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void overrideProgramFolder(const QString& folder) {
    overridden() = folder;
}

} // namespace platform
