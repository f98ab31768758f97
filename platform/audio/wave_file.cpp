#include "platform/audio/wave_file.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr quint16 PcmFormat = 1;

quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

// The whole of a regular file of a sensible size, or nothing. The file is opened once and
// judged by what was opened, never by its name, which may by then name something else: the
// open never waits (a pipe with no writer, a device), and the descriptor must be a regular file
// of 12 bytes to LargestWaveFile, read in full into a buffer of its size.
std::optional<QByteArray> readRegularFile(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 12 ||
        info.st_size > LargestWaveFile) {
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break; // an error, or a file cut short while read: what was read is judged
        }
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace

std::optional<Wave> readWave(const QString& path) {
    const std::optional<QByteArray> file = readRegularFile(path);
    if (!file) {
        return std::nullopt;
    }
    const QByteArray& bytes = *file;
    const char* d = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }

    Wave wave;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 length = u32(d + pos + 4);
        const qsizetype body = pos + 8;
        if (length > size - body) {
            return std::nullopt; // a chunk that runs past the end: the file is cut
        }
        if (id == "fmt ") {
            if (length < 16) {
                return std::nullopt;
            }
            const quint16 format = u16(d + body);
            wave.channels = u16(d + body + 2);
            wave.sampleRate = static_cast<int>(u32(d + body + 4));
            const quint16 blockAlign = u16(d + body + 12);
            wave.bitsPerSample = u16(d + body + 14);
            const bool sensible =
                format == PcmFormat && (wave.channels == 1 || wave.channels == 2) &&
                (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) && wave.sampleRate >= 4000 &&
                wave.sampleRate <= 192000 && blockAlign == wave.channels * wave.bitsPerSample / 8;
            if (!sensible) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            const int frame = wave.channels * wave.bitsPerSample / 8;
            if (!haveFormat || length < frame) {
                return std::nullopt;
            }
            wave.samples = bytes.mid(body, length - length % frame);
            return wave;
        }
        pos = body + length + (length & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace platform
