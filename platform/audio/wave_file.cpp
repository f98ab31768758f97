#include "platform/audio/wave_file.h"

#include "platform/audio/regular_file.h"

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
    const std::optional<QByteArray> file = readRegularFile(path, LargestWaveFile);
    if (!file) {
        return std::nullopt;
    }
    return parseWave(*file);
}

std::optional<Wave> parseWave(const QByteArray& bytes) {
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

namespace platform {
namespace {

void putU32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void putU16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

QByteArray waveFileBytes(const Wave& wave) {
    const quint16 blockAlign = quint16(wave.channels * wave.bitsPerSample / 8);
    const qsizetype padding = wave.samples.size() & 1;
    QByteArray out;
    out.reserve(44 + wave.samples.size() + padding);
    out.append("RIFF");
    putU32(out, quint32(36 + wave.samples.size() + padding));
    out.append("WAVEfmt ");
    putU32(out, 16);
    putU16(out, PcmFormat);
    putU16(out, quint16(wave.channels));
    putU32(out, quint32(wave.sampleRate));
    putU32(out, quint32(wave.sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, quint16(wave.bitsPerSample));
    out.append("data");
    putU32(out, quint32(wave.samples.size()));
    out.append(wave.samples);
    if (padding) {
        out.append('\0');
    }
    return out;
}

} // namespace platform
