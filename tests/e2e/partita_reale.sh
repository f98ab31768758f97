#!/usr/bin/env bash
# The real program in a real X server: start, "Avvio", a roll and its move, "Informazioni"
# opened and closed, "Esci" answered Yes; the process must end with code 0. The program is
# the game with a fixed seed (trevalo_seminato), so that each run plays the same board and dice;
# TREVALO_E2E_SEED picks another.
#   tests/e2e/partita_reale.sh path/to/trevalo_seminato
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
seed=${TREVALO_E2E_SEED:-1216}
echo "seed $seed (replay: TREVALO_E2E_SEED=$seed)"
unset QT_QPA_PLATFORM # a real window on the X server
no_session_bus

log=$(mktemp)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_xvfb
    rm -f "$log"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${TREVALO_E2E_SHOT:-}" ]; then import -window root "$TREVALO_E2E_SHOT" || true; fi
    echo "--- program output:" >&2
    cat "$log" >&2
    exit 1
}

start_xvfb
"$exe" "$seed" >"$log" 2>&1 &
pid=$!

# The start screen, painted with its background colour; "Avvio" opens a board.
open_board
echo "board up, menu bar $MENU px"

# A roll from the start box reaches a square from 1 to 5: one of those clicks is the move.
# The sign die shows "+" or "-" across its middle once the roll is on the screen.
click 492 $((248 + MENU + 36))
wait_for "the roll" is_colour $((224 + 28)) $((256 + MENU + 28)) 000000
for i in 1 2 3 4 5; do
    click $((104 + (i - 1) * 56 + 28)) $((24 + MENU + 28))
done
wait_for "one coloured square after the move" one_coloured_square
echo "rolled and moved"

# "Informazioni" opens its message over the board; Enter closes it.
click 138 $((MENU / 2))
wait_for "the information message" has_windows 2
xdotool key Return
wait_for "the information message to close" has_windows 1
echo "information shown and closed"

# "Esci", Enter: Yes is the default answer, and the program ends with code 0.
click 240 $((MENU / 2))
wait_for "the exit question" has_windows 2
xdotool key Return
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "still running after Esci and Yes"; fi
set +e
wait "$pid"
code=$?
set -e
pid=
[ "$code" -eq 0 ] || fail "exit code $code"
echo "1 passed, 0 failed"
