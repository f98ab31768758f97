#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The whole of a regular file of 12 bytes to largest, read as bytes, or nothing. The file is
// opened once and judged by what was opened, never by its name, which may by then name
// something else: the open never waits (a pipe with no writer, a device), and what was opened
// must be a regular file of a size in range, read in full into a buffer of its size. Each
// system reads it its own way (platform/linux, platform/windows).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 largest);

} // namespace platform
