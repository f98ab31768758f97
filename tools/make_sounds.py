#!/usr/bin/env python3
"""Synthesise the game's sound effects into suoni/.

  suoni/dado.wav   short rattle of wooden dice on a table (~0.5 s)
  suoni/vinto.wav  short cheerful fanfare for the winner (~1.5 s)

Pure standard library, fixed random seed: every run writes identical files.
Output: PCM WAV, 16-bit signed, mono, 44100 Hz. Each file is normalised to
a peak of about -1 dBFS; then the louder one is turned down so that their
RMS levels differ by no more than MAX_RMS_GAP_DB.

Usage: tools/make_sounds.py [output_dir]   (default: <repo>/suoni)
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 0.89            # about -1 dBFS
MAX_RMS_GAP_DB = 5.0   # louder file is turned down to within this of the other
FADE_S = 0.004         # fade in/out at the ends, against clicks


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, start, samples, gain=1.0):
    for i, s in enumerate(samples):
        j = start + i
        if j >= len(buf):
            break
        buf[j] += gain * s


def resonator(x, freq, decay_s):
    """Two-pole resonant band-pass filter (a ringing wooden mode)."""
    r = math.exp(-1.0 / (decay_s * RATE))
    c = 2.0 * r * math.cos(2.0 * math.pi * freq / RATE)
    y1 = y2 = 0.0
    out = []
    g = 1.0 - r
    for v in x:
        y = g * v + c * y1 - r * r * y2
        out.append(y)
        y2, y1 = y1, y
    return out


def knock(rng, length_s, pitch, brightness):
    """One click of a wooden die hitting the table or another die."""
    n = int(length_s * RATE)
    # Excitation: a very short noise burst (a few ms) with a sharp onset.
    exc_len = int(0.003 * RATE)
    exc = [0.0] * n
    for i in range(exc_len):
        env = math.exp(-i / (0.0008 * RATE))
        exc[i] = (rng.random() * 2.0 - 1.0) * env
    # Body: a few damped modes of a small hollow-sounding wooden cube.
    modes = [
        (1.00, 0.030, 1.0),
        (1.63, 0.020, 0.7),
        (2.41, 0.012, 0.5 * brightness),
        (3.57, 0.007, 0.35 * brightness),
    ]
    out = [0.0] * n
    for ratio, decay, amp in modes:
        f = pitch * ratio * rng.uniform(0.97, 1.03)
        ring = resonator(exc, f, decay)
        for i in range(n):
            out[i] += amp * ring[i]
    # Add some of the raw click for the hard "tock" of the impact.
    body = max(abs(v) for v in out) or 1.0
    for i in range(exc_len):
        out[i] += 0.3 * body * brightness * exc[i]
    # Overall decay envelope, tapered to exactly zero at the end.
    tail = n // 4
    for i in range(n):
        out[i] *= math.exp(-i / (0.026 * RATE))
        if i >= n - tail:
            out[i] *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / tail)
    peak = max(abs(v) for v in out) or 1.0
    return [v / peak for v in out]


def make_dice(rng):
    total = 0.52
    buf = silence(total)
    hits = 5                     # bounces; with the second die: 6 clicks
    t = 0.006
    gain = 1.0
    for k in range(hits):
        pitch = rng.uniform(900.0, 1500.0)
        bright = rng.uniform(0.6, 1.0) * (1.0 - 0.08 * k)
        click = knock(rng, 0.09, pitch, bright)
        mix_into(buf, int(t * RATE), click, gain)
        # On the first landing the second die hits the table just after.
        if k == 0:
            dt = rng.uniform(0.012, 0.025)
            other = knock(rng, 0.07, pitch * rng.uniform(1.15, 1.35), bright)
            mix_into(buf, int((t + dt) * RATE), other, gain * rng.uniform(0.4, 0.6))
        # Bounces get closer together and softer as the dice settle.
        t += rng.uniform(0.095, 0.115) * (0.93 ** k)
        gain *= rng.uniform(0.7, 0.8)
    return buf


def tone(freq, length_s, attack_s, decay_s, rng):
    """Soft brass/bell-like note: a few harmonics, vibrato, attack and decay."""
    n = int(length_s * RATE)
    harmonics = [(1, 1.00), (2, 0.45), (3, 0.28), (4, 0.12), (5, 0.06)]
    phase_off = [rng.uniform(0, 2 * math.pi) for _ in harmonics]
    out = []
    two_pi = 2.0 * math.pi
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Gentle vibrato that only builds up on the held part.
        vib = 1.0 + 0.004 * min(1.0, t / 0.4) * math.sin(two_pi * 5.5 * t)
        phase += two_pi * freq * vib / RATE
        # Upper harmonics die away faster: bright onset, mellow tail.
        s = 0.0
        for (h, a), po in zip(harmonics, phase_off):
            s += a * math.exp(-t * (h - 1) * 1.6) * math.sin(h * phase + po)
        if t < attack_s:
            env = math.sin(0.5 * math.pi * t / attack_s)
        else:
            env = math.exp(-(t - attack_s) / decay_s)
        out.append(s * env)
    return out


def make_fanfare(rng):
    total = 1.5
    buf = silence(total)
    notes = [523.25, 659.26, 783.99, 1046.50]   # C5 E5 G5 C6
    step = 0.14
    for k, f in enumerate(notes):
        start = k * step
        last = k == len(notes) - 1
        length = total - start
        decay = 0.45 if last else 0.22
        gain = 1.0 if last else 0.8
        mix_into(buf, int(start * RATE), tone(f, length, 0.012, decay, rng), gain)
    # A low C4 underneath the held note gives it body.
    start = 3 * step
    mix_into(buf, int(start * RATE),
             tone(261.63, total - start, 0.02, 0.5, rng), 0.35)
    return buf


def fade_ends(buf):
    n = int(FADE_S * RATE)
    for i in range(min(n, len(buf))):
        g = i / n
        buf[i] *= g
        buf[-1 - i] *= g
    return buf


def fade_out_tail(buf, seconds):
    n = int(seconds * RATE)
    for i in range(min(n, len(buf))):
        buf[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n)
    return buf


def normalise(buf, peak=PEAK):
    m = max(abs(v) for v in buf) or 1.0
    return [v * peak / m for v in buf]


def rms(buf):
    return math.sqrt(sum(v * v for v in buf) / len(buf))


def write_wav(path, buf):
    frames = bytearray()
    for v in buf:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack('<h', s)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'suoni')
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(20240611)

    dice = normalise(fade_ends(make_dice(rng)))
    fanfare = normalise(fade_ends(fade_out_tail(make_fanfare(rng), 0.35)))

    # Match loudness: turn the louder one down (never push a peak above PEAK).
    r_d, r_f = rms(dice), rms(fanfare)
    gap_db = 20.0 * math.log10(r_f / r_d)
    if gap_db > MAX_RMS_GAP_DB:
        g = 10.0 ** (-(gap_db - MAX_RMS_GAP_DB) / 20.0)
        fanfare = [v * g for v in fanfare]
    elif gap_db < -MAX_RMS_GAP_DB:
        g = 10.0 ** ((gap_db + MAX_RMS_GAP_DB) / 20.0)
        dice = [v * g for v in dice]

    for name, buf in (('dado.wav', dice), ('vinto.wav', fanfare)):
        path = os.path.join(out_dir, name)
        write_wav(path, buf)
        print('%s: %.3f s, peak %.3f, RMS %.1f dBFS' % (
            os.path.normpath(path), len(buf) / RATE, max(abs(v) for v in buf),
            20.0 * math.log10(rms(buf))))


if __name__ == '__main__':
    main()
