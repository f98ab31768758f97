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
begin_run # a real window on the X server
FAIL_SHOT=${TREVALO_E2E_SHOT:-}

start_xvfb
load_geometry "$exe"
"$exe" "$seed" >"$LOG" 2>&1 &
PID=$!

# The start screen, painted with its background colour; "Avvio" opens a board.
open_board
echo "board up, menu bar $MENU px"

# A roll from the start box, and the move it allows.
roll_and_move
echo "rolled and moved"

# "Informazioni" opens its message over the board; Enter closes it.
click_menu INFORMAZIONI
wait_for "the information message" has_windows 2
wait_for "the information message to take the keyboard" box_has_keyboard
xdotool key Return
wait_for "the information message to close" has_windows 1
echo "information shown and closed"

# "Esci", Enter: Yes is the default answer, and the program ends with code 0.
exit_with_yes "$PID"
PID=
echo "1 passed, 0 failed"
