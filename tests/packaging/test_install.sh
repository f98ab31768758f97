#!/usr/bin/env bash
# Installs the game into a staging root, starts it through the launcher link on a private X
# server, clicks "Avvio" and then "Lancia i dadi", and checks that the dice sound is looked for
# in the installed program folder (followed through the link), not beside the link.
#
# Usage: test_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$build/packaging-test/install
stage=$work/root
trace=$work/strace.log

rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log"

program=$stage/usr/lib/trevalo/trevalo
launcher=$stage/usr/games/trevalo
[ -x "$program" ] || fail "no program at $program"
[ -f "$stage/usr/lib/trevalo/suoni/dado.wav" ] || fail "no suoni/dado.wav beside the program"
[ -f "$stage/usr/lib/trevalo/suoni/vinto.wav" ] || fail "no suoni/vinto.wav beside the program"
[ -L "$launcher" ] || fail "$launcher is not a symbolic link"
[ "$(readlink "$launcher")" = ../lib/trevalo/trevalo ] ||
    fail "launcher points to '$(readlink "$launcher")', not ../lib/trevalo/trevalo"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$program")" ] || fail "launcher does not reach the program"

xvfb_pid=
tracer_pid=
cleanup() {
    local game
    if [ -n "$tracer_pid" ]; then
        # strace only detaches when it is stopped: end the game itself first.
        for game in $(pgrep -P "$tracer_pid" || true); do
            kill -KILL "$game" 2>/dev/null || true
        done
        kill "$tracer_pid" 2>/dev/null || true
        wait "$tracer_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# A private X server on the first free display from :60 up. Another server may take the same
# number at the same moment: ours then stops at once, and the next number is tried.
display=
for n in $(seq 60 120); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # With -displayfd the server writes its number there once it accepts connections.
    : >"$work/display"
    Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 300); do
        if [ -s "$work/display" ]; then
            display=$n
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
if [ -z "$display" ]; then
    cat "$work/xvfb.log" >&2
    fail "Xvfb did not start"
fi
export DISPLAY=:$display
unset WAYLAND_DISPLAY
# No session bus: without one, a libdbus with dbus-launch installed would start a bus of its
# own for the game, which outlives it and keeps strace waiting.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
export QT_QPA_PLATFORM=xcb

strace -f -qq -e trace=openat,open,stat,statx,access,newfstatat,lstat -e signal=none \
    -o "$trace" "$launcher" >"$work/game.log" 2>&1 &
tracer_pid=$!

show_logs() {
    echo "--- game output" >&2
    tail -n 40 "$work/game.log" >&2 || true
}

if ! timeout 60 xdotool search --sync --onlyvisible --name '^Trevalo$' >/dev/null; then
    show_logs
    fail "no Trevalo window on the screen"
fi
sleep 1

click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}

wanted=$stage/usr/lib/trevalo/suoni/dado.wav
library=$stage/usr/lib/trevalo/libtrevalo_suono.so
grep -qF "$wanted" "$trace" && fail "the dice sound was looked for before any roll"
grep -qF "libtrevalo_suono" "$trace" && fail "the sound library was loaded before any sound"

click 328 360 # "Avvio" on the start screen
heard=no
for _ in $(seq 1 20); do
    sleep 1
    click 492 305 # "Lancia i dadi" on the board, below the menu bar
    sleep 1
    if grep -qF "\"$wanted\"" "$trace"; then
        heard=yes
        break
    fi
    kill -0 "$tracer_pid" 2>/dev/null || break
done

if [ "$heard" = yes ] && ! grep -qF "\"$library\"" "$trace"; then
    fail "the sound library was not loaded from beside the installed program"
fi
if [ "$heard" != yes ]; then
    show_logs
    echo "--- sound files looked for" >&2
    grep -E 'suoni|\.wav' "$trace" >&2 || true
    fail "the dice sound was never looked for at $wanted"
fi
kill -0 "$tracer_pid" 2>/dev/null || fail "the game stopped after the roll"

# Nowhere else: not beside the launcher link, not in the build folder.
if grep -E 'suoni/dado\.wav' "$trace" | grep -v -F "\"$wanted\"" >&2; then
    fail "the dice sound was also looked for elsewhere"
fi
echo "ok: the installed game, started through $launcher, looks for $wanted"
