// Arbitrary bytes as a sound file, for libFuzzer: the reader must never read outside them, never
// hang, and what it accepts must be a sound the players can play and write back the same.

#include "platform/audio/wave_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "the reader accepted a file it should not: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader is handed the input's own bytes, in the buffer libFuzzer allocated to their
    // exact size, so that a read one byte past the end is AddressSanitizer's to see.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<platform::Wave> wave = platform::parseWave(bytes);
    if (!wave) {
        return 0;
    }
    if (wave->channels != 1 && wave->channels != 2) {
        broken("channels");
    }
    if (wave->bitsPerSample != 8 && wave->bitsPerSample != 16) {
        broken("bits a sample");
    }
    if (wave->sampleRate < 4000 || wave->sampleRate > 192000) {
        broken("rate");
    }
    const qsizetype frame = wave->channels * wave->bitsPerSample / 8;
    const QByteArrayView samples = wave->samples();
    if (samples.isEmpty() || samples.size() % frame != 0) {
        broken("samples not whole frames");
    }
    // The samples are the file's own bytes, where they are in it: nothing made up, nothing
    // copied, none past the end.
    if (samples.size() > bytes.size() - 44 || samples.data() < bytes.constData() + 44 ||
        samples.data() + samples.size() > bytes.constData() + bytes.size()) {
        broken("samples not taken from the file");
    }
    // What the Windows player hands the system, made over a copy of the file (the input is
    // libFuzzer's, not to be written): read back, it is the same sound.
    platform::Wave plain = *wave;
    const std::optional<platform::Wave> again =
        platform::parseWave(platform::plainWaveFile(plain).toByteArray());
    if (!again || again->sampleRate != wave->sampleRate || again->channels != wave->channels ||
        again->bitsPerSample != wave->bitsPerSample || again->samples() != samples ||
        plain.samples() != samples) {
        broken("written back, it reads otherwise");
    }
    return 0;
}
