#!/usr/bin/env bash
# The real program under a burst of "Nuovo": a thousand clicks on it sent as fast as the X
# server takes them, as from a pupil hammering the mouse on a busy machine, in the middle of a
# race. Once the burst is over a fresh race is on the screen and the game answers the next
# clicks, a roll and its move, as ever. Then another burst, and the X server gone in the middle
# of it: the game must end, saying that its display is gone, with status 1, rather than go on
# opening boards for clicks nobody will see. The screenshots stay in the given folder.
#   tests/e2e/raffica_nuovo.sh path/to/trevalo_seminato SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
begin_run --shots "$2"
shots=$SHOTS

burst() {
    xdotool mousemove "${GEO[MENU_NUOVO_CX]}" $((MENU / 2)) click --repeat 1000 --delay 0 1
}

start_xvfb
load_geometry "$exe"
"$exe" 1216 >"$LOG" 2>&1 &
PID=$!
open_board
roll_and_move
import -window root "$shots/prima.png"

burst
wait_for "a fresh race once the burst is over" no_coloured_square
sleep 0.3 # the whole board painted
import -window root "$shots/dopo.png"
roll_and_move
echo "a burst of 1000 Nuovo: a fresh race, and the roll and move after it answered"

# The X server gone while the next burst comes in.
FAIL_SHOT=
burst 2>/dev/null &
clicks=$!
sleep 0.1
stop_xvfb
wait "$clicks" 2>/dev/null || true
wait_for "the game to end once its X server is gone" has_ended "$PID"
code=0
wait "$PID" || code=$?
PID=
[ "$code" -eq 1 ] || fail "exit code $code once the X server was gone"
grep -q 'The X11 connection broke' "$LOG" || fail "no word of the display gone"
echo "the X server gone during a burst: the game ended with status 1"
echo "1 passed, 0 failed"
