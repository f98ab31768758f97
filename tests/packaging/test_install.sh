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

show_logs() {
    [ -f "$work/game.log" ] || return 0
    echo "--- game output" >&2
    tail -n 40 "$work/game.log" >&2 || true
    echo "--- sound files looked for" >&2
    grep -E 'suoni|\.wav' "$trace" >&2 || true
}

fail() {
    echo "FAIL: $*" >&2
    show_logs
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

source "$2/tests/e2e/lib.sh"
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
    stop_xvfb
}
trap cleanup EXIT

start_xvfb
load_geometry "$build"
unset WAYLAND_DISPLAY
# No session bus: without one, a libdbus with dbus-launch installed would start a bus of its
# own for the game, which outlives it and keeps strace waiting.
no_session_bus
export QT_QPA_PLATFORM=xcb

strace -f -qq -e trace=openat,open,stat,statx,access,newfstatat,lstat -e signal=none \
    -o "$trace" "$launcher" >"$work/game.log" 2>&1 &
tracer_pid=$!

wanted=$stage/usr/lib/trevalo/suoni/dado.wav
library=$stage/usr/lib/trevalo/libtrevalo_suono.so
looked_for_dice_sound() { grep -qF "\"$wanted\"" "$trace"; }

open_board
looked_for_dice_sound && fail "the dice sound was looked for before any roll"
grep -qF "libtrevalo_suono" "$trace" && fail "the sound library was loaded before any sound"

# "Lancia i dadi": the dice, and their sound looked for in the installed program folder.
roll_dice
wait_for "the dice sound to be looked for at $wanted" looked_for_dice_sound
grep -qF "\"$library\"" "$trace" ||
    fail "the sound library was not loaded from beside the installed program"
kill -0 "$tracer_pid" 2>/dev/null || fail "the game stopped after the roll"

# Nowhere else: not beside the launcher link, not in the build folder.
if grep -E 'suoni/dado\.wav' "$trace" | grep -v -F "\"$wanted\"" >&2; then
    fail "the dice sound was also looked for elsewhere"
fi
echo "ok: the installed game, started through $launcher, looks for $wanted"
