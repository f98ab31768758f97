#!/usr/bin/env bash
# The game as a screen reader reads it (AT-SPI, from outside the program): on a freshly opened
# board the thirty squares, the dice, the buttons, the start box, the tokens and the menu items
# have their names, and a roll changes what the dice say. The game runs on a session bus and
# an accessibility bus of the test's own.
#   tests/e2e/accessibilita.sh path/to/trevalo_seminato
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TREVALO_A11Y_BUS:-}" ]; then
    exec dbus-run-session -- env TREVALO_A11Y_BUS=1 bash "$0" "$@"
fi
source "$here/lib.sh"

exe=$(realpath "$1")
seed=${TREVALO_E2E_SEED:-1216}
begin_run --bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR=$WORK

start_xvfb
load_geometry "$exe"
start_a11y_bus

echo "seed $seed"
"$exe" "$seed" >"$LOG" 2>&1 &
PID=$!
open_board

before=$(/usr/bin/python3 "$here/albero_accessibile.py" check) || { echo "$before"; fail "the board's tree"; }
echo "$before"
grep -q '^Dado del segno: vuoto$' <<<"$before" || fail "the sign die does not say it is empty"
grep -q '^Dado del numero: vuoto$' <<<"$before" || fail "the number die does not say it is empty"

roll_dice
after=$(/usr/bin/python3 "$here/albero_accessibile.py" check) || { echo "$after"; fail "the tree after a roll"; }
echo "$after" | grep '^Dado'
grep -qE '^Dado del segno: (più|meno)$' <<<"$after" || fail "the sign die does not say its sign"
grep -qE '^Dado del numero: [0-5]$' <<<"$after" || fail "the number die does not say its number"

exit_with_yes "$PID"
PID=
echo "1 passed, 0 failed"
