#!/usr/bin/env bash
# The real program while the desktop's sound server goes away and comes back, as on suspend and
# resume, a change of headset or a crash: a private PulseAudio server whose one output plays
# into nothing is killed during the first roll's sound and another one started; the next roll's
# sound must reach the new server. The sounds are counted as the servers see them (pactl
# subscribe). Without PulseAudio the test is skipped.
#   tests/e2e/suono_riavviato.sh path/to/trevalo_seminato
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "skip: no PulseAudio here (pulseaudio, pulseaudio-utils)"
    echo "0 passed, 0 failed, 1 skipped"
    exit 0
fi
begin_run
unset PULSE_SERVER
work=$WORK
export XDG_RUNTIME_DIR=$work/run HOME=$work/home # the servers' socket, and the game's
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"

pulse= watcher=
at_end() {
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null || true
    [ -n "$pulse" ] && kill -KILL "$pulse" 2>/dev/null || true
}
at_fail() {
    echo "--- sound server:"
    cat "$work/pulse.log" || true
}

# Waits up to 30 s for a condition: a sanitizer build on a busy machine loads its sound library
# slowly.
wait_long() {
    local what=$1
    shift
    for _ in $(seq 300); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

server=0
start_pulse() {
    server=$((server + 1))
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        --log-level=error -L "module-null-sink sink_name=muto" -L module-native-protocol-unix \
        2>>"$work/pulse.log" &
    pulse=$!
    wait_long "sound server $server" quiet pactl info
    pactl subscribe >"$work/events.$server" 2>/dev/null &
    watcher=$!
    wait_long "the watch on sound server $server" watched
}
quiet() { "$@" >/dev/null 2>&1; }
# The watch is there once the server counts two clients: it and the pactl that asks.
watched() { [ "$(pactl list short clients 2>/dev/null | grep -c pactl)" -ge 2 ]; }
kill_pulse() {
    kill "$watcher" 2>/dev/null || true
    kill -KILL "$pulse" # as a crash: no goodbye to the clients
    wait "$pulse" "$watcher" 2>/dev/null || true
    pulse= watcher=
}
# The sounds that sound server $1 has been asked to play.
sounds() { grep -c "'new' on sink-input" "$work/events.$1" || true; }
has_sounds() { [ "$(sounds "$1")" -eq "$2" ]; }

start_xvfb
start_pulse
"$exe" 1216 >"$LOG" 2>&1 &
PID=$!
open_board

# The first roll: its sound plays on the first server, which dies while it plays.
click_board LANCIO
wait_long "the first roll's sound on the first server" has_sounds 1 1
kill_pulse
echo "first roll heard, first server killed during its sound"
start_pulse

# The move, from the start box to a square from 1 to 5.
wait_for "the roll" is_colour "${GEO[DADO_SEGNO_CX]}" $((${GEO[DADO_SEGNO_CY]} + MENU)) 000000
move_from_start

# The next roll: its sound reaches the new server.
click_board LANCIO
wait_long "the next roll's sound on the new server" has_sounds 2 1
echo "next roll heard on the new server"

# "Esci", Enter: the game ends with code 0.
exit_with_yes "$PID"
PID=
echo "1 passed, 0 failed"
