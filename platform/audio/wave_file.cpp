/*
 * Turns the bytes of a sound file into a checked description of its samples, and can turn that
 * back into a minimal file in the same buffer. Reading walks the chunks from the front, keeps the
 * format it meets and stops at the first sample chunk, so the format has to come earlier. The
 * buffer then moves into the result, and positions in it are kept as offsets. Writing back changes
 * the bytes ahead of the samples but leaves those offsets valid.
 */
#include "platform/audio/wave_file.h"

#include "platform/audio/regular_file.h"

#include <QtEndian>

#include <cstring>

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
    std::optional<QByteArray> file = readRegularFile(path, LargestWaveFile);
    if (!file) {
        return std::nullopt;
    }
    return parseWave(std::move(*file));
}

std::optional<Wave> parseWave(QByteArray file) {
    const QByteArrayView bytes(file);
    const char* d = bytes.data();
    const qsizetype size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WAVE") {
        return std::nullopt;
    }

    Wave wave;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArrayView id = bytes.sliced(pos, 4);
        const qint64 length = u32(d + pos + 4);
        const qsizetype body = pos + 8;
        // Subtracting keeps the test free of overflow: the loop condition guarantees that body is
        // at most size, and length may be anything up to 4294967295.
        if (length > size - body) {
            return std::nullopt; // a chunk that runs past the end: the file is cut
        }
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the chunk; a longer one is accepted and its
            // extra bytes are skipped.
            if (length < 16) {
                return std::nullopt;
            }
            const quint16 format = u16(d + body);
            wave.channels = u16(d + body + 2);
            // A rate too large for int turns negative here and fails the lower limit below.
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
            // Without a format frame is 0, so returning here also keeps the remainder below from
            // dividing by zero.
            if (!haveFormat || length < frame) {
                return std::nullopt;
            }
            wave.samplesAt = body;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo, 4 bytes a frame, give 8.
            wave.samplesSize = qsizetype(length - length % frame);
            wave.file = std::move(file);
            return wave;
        }
        pos = body + length + (length & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace platform

namespace platform {
namespace {

// The plain header: RIFF "WAVE", a PCM "fmt " chunk and the "data" chunk's own header.
constexpr qsizetype PlainHeader = 44;

void putU32(char*& out, quint32 v) {
    qToLittleEndian(v, out);
    out += 4;
}
void putU16(char*& out, quint16 v) {
    qToLittleEndian(v, out);
    out += 2;
}
void put(char*& out, const char (&text)[5]) {
    std::memcpy(out, text, 4);
    out += 4;
}

} // namespace

QByteArrayView plainWaveFile(Wave& wave) {
    // The samples follow at least the RIFF header, a "fmt " chunk of 16 bytes or more and the
    // "data" chunk's header: 44 bytes.
    Q_ASSERT(wave.samplesAt >= PlainHeader);
    const quint32 size = quint32(wave.samplesSize);
    const quint32 padding = size & 1;
    const quint16 blockAlign = quint16(wave.channels * wave.bitsPerSample / 8);
    const qsizetype start = wave.samplesAt - PlainHeader;
    char* out = wave.file.data() + start;
    put(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44, and counts the padding,
    // which the data size below does not: 5 sample bytes give 42 here and 5 there.
    putU32(out, 36 + size + padding);
    put(out, "WAVE");
    put(out, "fmt ");
    putU32(out, 16);
    putU16(out, PcmFormat);
    putU16(out, quint16(wave.channels));
    putU32(out, quint32(wave.sampleRate));
    putU32(out, quint32(wave.sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, quint16(wave.bitsPerSample));
    put(out, "data");
    putU32(out, size);
    const qsizetype end = wave.samplesAt + wave.samplesSize;
    if (padding && end < wave.file.size()) {
        wave.file.data()[end] = '\0';
    } // else the pad byte is the zero that ends every QByteArray's data
    return QByteArrayView(wave.file.constData() + start, PlainHeader + size + padding);
}

} // namespace platform
