#include "platform/audio/wave_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace platform {
namespace {

constexpr quint16 PcmFormat = 1;

quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

} // namespace

std::optional<Wave> readWave(const QString& path) {
    // Only a regular file is opened: a pipe would block the game until someone wrote to it.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 12 || info.size() > LargestWaveFile) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(LargestWaveFile);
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
