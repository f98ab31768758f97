#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The samples of a waveform file, as they are stored: little-endian PCM, channels interleaved.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed)
    QByteArray samples;
};

// The largest sound file read: anything bigger is no sound effect.
constexpr qint64 LargestWaveFile = 16 * 1024 * 1024;

// Reads a waveform file: RIFF "WAVE" with a plain PCM "fmt " chunk (1 or 2 channels, 8 or 16
// bits, a sensible rate) followed somewhere by a "data" chunk that holds at least one sample and
// that the file holds whole. Anything else gives nothing: a missing, unreadable, empty, cut or
// damaged file, one in another format, a folder, a device or a pipe (never waited on, even when
// it takes the file's place while the file is opened), or a file larger than LargestWaveFile.
std::optional<Wave> readWave(const QString& path);

// What readWave makes of a file's bytes, read whole (tests/fuzz feeds it arbitrary ones).
std::optional<Wave> parseWave(const QByteArray& bytes);

} // namespace platform

namespace platform {

// The samples as a plain waveform file: RIFF "WAVE", a PCM "fmt " chunk and the "data" chunk,
// nothing else. readWave reads it back as the same wave.
QByteArray waveFileBytes(const Wave& wave);

} // namespace platform
