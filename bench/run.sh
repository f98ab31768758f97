#!/usr/bin/env bash
# The benchmark: builds the release configuration and measures the game side by side with a
# bare Qt window on its own X display (Xvfb, no window manager) and on a Wayland compositor
# (headless weston), then a morning of "Nuovo", the memory of a large sound file, then the Windows
# game under Wine.
# Prints medians of 7 runs after a cold run. Usage: bash bench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
build=build-bench

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" \
    --target trevalo trevalo_geometria trevalo_probe trevalo_minimal trevalo_steadiness \
    sound_memory >/dev/null

# A private X server on a free display; -br: the bare screen is black, which the probe tells
# from a window that has painted.
source tests/e2e/lib.sh
trap stop_xvfb EXIT
start_xvfb 1024x768x24 -br
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

echo "Trevalo benchmark: $(nproc) cores, display $DISPLAY (Xvfb 1024x768, no window manager)," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
# The share of time the host took the processors away from this machine (steal) during the
# timings: figures taken with much of it are slower across the board, the bare window's too.
read -r _ u1 n1 s1 i1 w1 q1 sq1 st1 _ < /proc/stat
"$build/bench/trevalo_probe" "$PWD/$build/trevalo" "$PWD/$build/bench/trevalo_minimal" "$runs" \
    2> >(sed 's/^/  /' >&2)
read -r _ u2 n2 s2 i2 w2 q2 sq2 st2 _ < /proc/stat
total=$(((u2 + n2 + s2 + i2 + w2 + q2 + sq2 + st2) - (u1 + n1 + s1 + i1 + w1 + q1 + sq1 + st1)))
echo
echo "processor time stolen by the host during the timings: $((100 * (st2 - st1) / (total > 0 ? total : 1)))%"
echo

# The same start-up natively on Wayland, on a headless weston of its own: launch to the first
# frame handed to the compositor.
(
    fail() { echo "bench: $*" >&2; exit 1; }
    source tests/e2e/lib_weston.sh
    start_weston 1024x768
    trap stop_weston EXIT
    /usr/bin/python3 bench/wayland_start.py "$PWD/$build/trevalo" \
        "$PWD/$build/bench/trevalo_minimal" "$runs" 2> >(sed 's/^/  /' >&2)
)
echo
"$build/bench/trevalo_steadiness" 1000 2>/dev/null
echo
bash bench/sound_memory.sh "$build/tests/sound_memory"

# The Windows game under Wine (TREVALO_BENCH_WINDOWS=0 leaves it out): built as
# scripts/build-windows.sh builds it, on the same X display.
if [ "${TREVALO_BENCH_WINDOWS:-1}" != 0 ]; then
    echo
    echo "The Windows game under Wine $(WINEDEBUG=-all wine --version), beside a bare Qt window" \
         "cross-built the same way:"
    bash scripts/build-windows.sh >/dev/null
    bash bench/wine_start.sh "$build/bench/trevalo_probe" "$build/trevalo_geometria" \
        build-windows "$runs" 2> >(sed 's/^/  /' >&2)
fi
