#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// A waveform file as read and checked: the file's bytes, held once, and where among them its
// samples lie, as they are stored (little-endian PCM, channels interleaved). The samples are
// never copied out of the file.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed)
    QByteArray file;       // every byte of the file, in a buffer of the file's size
    qsizetype samplesAt = 0;
    qsizetype samplesSize = 0; // whole frames

    QByteArrayView samples() const { return QByteArrayView(file).sliced(samplesAt, samplesSize); }
};

// The largest sound file read: anything bigger is no sound effect.
constexpr qint64 LargestWaveFile = 16 * 1024 * 1024;

// Reads a waveform file: RIFF "WAVE" with a plain PCM "fmt " chunk (1 or 2 channels, 8 or 16
// bits, a sensible rate) followed somewhere by a "data" chunk that holds at least one sample and
// that the file holds whole. Anything else gives nothing: a missing, unreadable, empty, cut or
// damaged file, one in another format, a folder, a device or a pipe (never waited on, even when
// it takes the file's place while the file is opened), or a file larger than LargestWaveFile.
std::optional<Wave> readWave(const QString& path);

// What readWave makes of a file's bytes, read whole (tests/fuzz feeds it arbitrary ones). The
// wave keeps them as they are handed in: moved in, they are not copied.
std::optional<Wave> parseWave(QByteArray file);

// The wave as a plain waveform file: RIFF "WAVE", a PCM "fmt " chunk and the "data" chunk
// (padded to an even length), nothing else; readWave reads it back as the same wave. It is made
// where the wave's bytes are, with no copy of the samples: the plain header is written over the
// file's own bytes in front of the samples (the file had at least as many there), and the pad
// byte over the one after them. The wave's samples stay as they were, its file's other bytes
// don't; the view lasts as long as the wave's file, unchanged.
QByteArrayView plainWaveFile(Wave& wave);

} // namespace platform
