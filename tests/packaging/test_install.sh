#!/usr/bin/env bash
# Installs the game into a prefix of its own, starts it from its menu entry as a desktop does
# (GLib's gio launch), with a PATH that lacks the games folder, on a private X server, clicks
# "Avvio" and then "Lancia i dadi", and checks that the dice sound is looked for in the
# installed program folder (followed through the launcher link), not beside the link.
#
# Usage: test_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$build/packaging-test/install
stage=$work/root
trace=$work/strace.log

rm -rf "$work"
mkdir -p "$work"

source "$2/tests/e2e/lib.sh"
begin_run
LOG=$work/game.log
at_fail() {
    [ -f "$trace" ] || return 0
    echo "--- sound files looked for"
    grep -E 'suoni|\.wav' "$trace" || true
}

cmake --install "$build" --prefix "$stage/usr" >"$work/install.log"

program=$stage/usr/lib/trevalo/trevalo
launcher=$stage/usr/games/trevalo
[ -x "$program" ] || fail "no program at $program"
[ -f "$stage/usr/lib/trevalo/suoni/dado.wav" ] || fail "no suoni/dado.wav beside the program"
[ -f "$stage/usr/lib/trevalo/suoni/vinto.wav" ] || fail "no suoni/vinto.wav beside the program"
[ -L "$launcher" ] || fail "$launcher is not a symbolic link"
[ "$(readlink "$launcher")" = ../lib/trevalo/trevalo ] ||
    fail "launcher points to '$(readlink "$launcher")', not ../lib/trevalo/trevalo"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$program")" ] || fail "launcher does not reach the program"

# The menu entry names the launcher by its full path in the prefix, in both its Exec keys.
entry=$stage/usr/share/applications/org.example.trevalo.desktop
[ "$(sed -n 's/^Exec=//p' "$entry")" = "$launcher"$'\n'"$launcher --lavagna" ] ||
    fail "the entry's commands are not $launcher: $(grep '^Exec=' "$entry" | tr '\n' ' ')"

tracer_pid=
at_end() {
    local game
    if [ -n "$tracer_pid" ]; then
        # strace only detaches when it is stopped: end the game itself first. gio has started
        # it and gone, so it is found by its command line, the entry's.
        for game in $(pgrep -x -f "$launcher" || true); do
            kill -KILL "$game" 2>/dev/null || true
        done
        kill "$tracer_pid" 2>/dev/null || true
        wait "$tracer_pid" 2>/dev/null || true
    fi
}

start_xvfb
load_geometry "$build"
unset WAYLAND_DISPLAY
# (No session bus, from begin_run: without one, a libdbus with dbus-launch installed would start
# a bus of its own for the game, which outlives it and keeps strace waiting.)
export QT_QPA_PLATFORM=xcb
# A private runtime folder, as a desktop session gives every program: without one the game asks
# no sound server, and every sound is the default one.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The PATH of a session that lacks the games folder: the entry must start the game all the same.
strace -f -qq -e trace=openat,open,stat,statx,access,newfstatat,lstat -e signal=none \
    -o "$trace" env PATH=/usr/bin:/bin gio launch "$entry" >"$LOG" 2>&1 &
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
pgrep -x -f "$launcher" >/dev/null || fail "the game stopped after the roll"

# Nowhere else: not beside the launcher link, not in the build folder.
if grep -E 'suoni/dado\.wav' "$trace" | grep -v -F "\"$wanted\"" >&2; then
    fail "the dice sound was also looked for elsewhere"
fi
echo "ok: the installed game, started from its menu entry through $launcher, looks for $wanted"
