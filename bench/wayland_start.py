#!/usr/bin/python3
"""Start-up on a Wayland compositor: the game against the bare Qt window, launch to first frame.

    wayland_start.py GAME MINIMAL [RUNS]

Runs on the compositor named by WAYLAND_DISPLAY (bench/run.sh starts a headless weston). The
first frame is the program's first surface commit with a buffer attached, read from its own
protocol log (WAYLAND_DEBUG=1) as the lines arrive: the moment the painted window is handed to
the compositor. The two programs take turns at going first in each run; the first run is a
cold run and is left out. Prints the medians, their ratio and the median of run-by-run ratios.
"""
import os
import re
import statistics
import subprocess
import sys
import time

ATTACH = re.compile(rb"-> wl_surface@(\d+)\.attach\(wl_buffer@")
COMMIT = re.compile(rb"-> wl_surface@(\d+)\.commit\(\)")
TIMEOUT = 20.0


def first_frame_ms(program):
    """Milliseconds from launch to the first commit of a surface with a buffer attached."""
    env = dict(os.environ, WAYLAND_DEBUG="client", QT_QPA_PLATFORM="wayland")
    env.pop("DISPLAY", None)
    start = time.monotonic()
    child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    attached = set()
    try:
        for line in child.stderr:
            if time.monotonic() - start > TIMEOUT:
                break
            if m := ATTACH.search(line):
                attached.add(m.group(1))
            elif (m := COMMIT.search(line)) and m.group(1) in attached:
                return (time.monotonic() - start) * 1000.0
        return None
    finally:
        child.kill()
        child.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    game, minimal = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    games, minimals, paired = [], [], []
    for i in range(runs + 1):  # run 0 is the cold run, left out
        order = [(minimal, minimals), (game, games)]
        if i % 2:
            order.reverse()
        got = {}
        for program, _ in order:
            got[program] = first_frame_ms(program)
            time.sleep(0.3)  # the compositor forgets the closed window
        if i == 0:
            continue
        g, m = got[game], got[minimal]
        print(f"  run {i}: minimal {m or -1:.1f} ms | game {g or -1:.1f} ms", file=sys.stderr)
        if g:
            games.append(g)
        if m:
            minimals.append(m)
        if g and m:
            paired.append(g / m)
    if not games or not minimals:
        sys.exit("wayland_start: no first frame seen")
    gs, ms = statistics.median(games), statistics.median(minimals)
    print(f"Wayland (headless weston): medians of {len(games)} game runs and {len(minimals)} "
          "minimal-window runs (first, cold run left out)\n")
    print(f"{'measure':<34} {'game':>12} {'minimal':>12} {'ratio':>9} {'target':>8}")
    verdict = "met" if gs <= 1.15 * ms else "MISSED"
    print(f"{'first frame on Wayland (ms)':<34} {gs:12.1f} {ms:12.1f} {gs / ms:9.2f} "
          f"{'<= 1.15':>8}  {verdict}")
    print(f"{'  same, run by run':<34} {'':12} {'':12} {statistics.median(paired):9.2f} "
          f"{'':>8}  (range {min(paired):.2f}..{max(paired):.2f})")


if __name__ == "__main__":
    main()
