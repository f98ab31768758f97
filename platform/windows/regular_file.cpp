// Reading a whole file with the Win32 calls: bytes as they are stored (Win32 has no text mode),
// and a name that may hold any character, not only those of the 8-bit code page.

#include "platform/audio/regular_file.h"

#include <QDir>

#include <windows.h>

namespace platform {

std::optional<QByteArray> readRegularFile(const QString& path, qint64 largest) {
    const QString native = QDir::toNativeSeparators(path);
    // Shared with every other opener, so that a file being written or replaced is judged as it
    // stands. Without backup semantics a folder can't be opened; a pipe or a device can, and is
    // told apart by its type below. Opening a pipe that has no free instance fails at once.
    const HANDLE file =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    struct Closer {
        HANDLE file;
        ~Closer() { ::CloseHandle(file); }
    } closer{file};
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !::GetFileSizeEx(file, &size) ||
        size.QuadPart < 12 || size.QuadPart > largest) {
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(size.QuadPart), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!::ReadFile(file, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr) ||
            n == 0) {
            break; // an error, or a file cut short while read: what was read is judged
        }
        got += qsizetype(n);
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace platform
