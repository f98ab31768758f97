#!/usr/bin/env bash
# The memory a sound file costs the game: a waveform file as large as the game reads at all
# (16 MiB, a tone of six minutes), rolled three times through the system's sound player, on a
# private sound server (tests/audio/with_pulse.sh) where PulseAudio is there. Prints the rise of
# the resident memory at its peak and at the end, when the last sound still plays.
#   bench/sound_memory.sh path/to/sound_memory
set -euo pipefail
measure=$(realpath "$1")
here=$(dirname "$0")/..

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/grande.wav" <<'PY'
import struct, sys
size = 16 * 1024 * 1024
samples = size - 44
tone = b"".join(struct.pack("<h", 3000 if i % 50 < 25 else -3000) for i in range(50))
with open(sys.argv[1], "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + samples) + b"WAVE")
    f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, 22050, 44100, 2, 16))
    f.write(b"data" + struct.pack("<I", samples))
    f.write((tone * (samples // len(tone) + 1))[:samples])
PY

line=$(bash "$here/tests/audio/with_pulse.sh" "$measure" "$work/grande.wav" 3 "$here/suoni/dado.wav")
awk -v line="$line" 'BEGIN {
    split(line, field, /[ =]/) # peak_kib N held_kib N file_kib N
    printf "%-46s %10s %10s %10s\n", "a sound file of 16 MiB, rolled 3 times", "file", "peak", "held"
    printf "%-46s %10.1f %10.1f %10.1f\n", "resident memory above the start (MiB)",
        field[6] / 1024, field[2] / 1024, field[4] / 1024
}'
