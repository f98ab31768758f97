#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus (seeds/): a few tiny sounds the reader accepts and the
damaged files it must refuse, each a few dozen bytes. Run again after a change here:
    python3 tests/fuzz/make_seeds.py
"""

import pathlib
import struct

SEEDS = pathlib.Path(__file__).resolve().parent / "seeds"


def chunk(name: bytes, body: bytes) -> bytes:
    padding = b"\0" if len(body) % 2 else b""
    return name + struct.pack("<I", len(body)) + body + padding


def fmt(format_tag=1, channels=1, rate=8000, bits=16, extra=b"") -> bytes:
    block = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", format_tag, channels, rate, rate * block,
                                      block, bits) + extra)


def riff(chunks: bytes, form=b"WAVE") -> bytes:
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + form + chunks


def tone(count: int, bits=16) -> bytes:
    if bits == 8:
        return bytes(0x80 + (40 if i % 8 < 4 else -40) for i in range(count))
    return b"".join(struct.pack("<h", 3000 if i % 8 < 4 else -3000) for i in range(count))


SEED_FILES = {
    # accepted
    "mono-16.wav": riff(fmt() + chunk(b"data", tone(16))),
    "stereo-8-list.wav": riff(fmt(channels=2, bits=8) + chunk(b"LIST", b"INFOtest")
                              + chunk(b"data", tone(16, bits=8))),
    "odd-chunk-padded.wav": riff(fmt() + chunk(b"junk", b"abc") + chunk(b"data", tone(8))),
    "format-with-extra.wav": riff(fmt(extra=b"\0\0") + chunk(b"data", tone(8))),
    "half-frame-at-end.wav": riff(fmt(channels=2) + chunk(b"data", tone(5))),
    # refused
    "data-past-end.wav": riff(fmt()) + b"data" + struct.pack("<I", 100) + tone(10),
    "chunk-of-4-gb.wav": riff(fmt()) + b"LIST" + struct.pack("<I", 0xFFFFFFFF) + b"INFO",
    "format-cut-short.wav": riff(b"fmt " + struct.pack("<I", 16) + b"\1\0\1\0"),
    "data-before-format.wav": riff(chunk(b"data", tone(8)) + fmt()),
    "compressed.wav": riff(fmt(format_tag=85) + chunk(b"data", tone(8))),
    "no-samples.wav": riff(fmt() + chunk(b"data", b"")),
    "not-wave.riff": riff(chunk(b"LIST", b"INFO"), form=b"AVI "),
}


def main() -> None:
    SEEDS.mkdir(exist_ok=True)
    for old in SEEDS.iterdir():
        old.unlink()
    for name, data in SEED_FILES.items():
        (SEEDS / name).write_bytes(data)


if __name__ == "__main__":
    main()
