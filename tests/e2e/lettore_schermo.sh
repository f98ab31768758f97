#!/usr/bin/env bash
# The game heard through a real screen reader, Debian's Orca, and played from the keyboard:
# Orca runs with no voice on the test's own X server and buses, and the test asserts on the
# lines it would say (printed after each keys): the start screen, a board opened with Enter, its
# first square and the next ones with Tab, the roll button, the menu after a lone Alt, and the
# exit question, answered Yes with Enter. The program is the game with a fixed seed.
#   tests/e2e/lettore_schermo.sh path/to/trevalo_seminato
# TREVALO_ORCA_LOG=FILE keeps Orca's whole debug log; ORCA_WAIT sets the longest wait (s).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/orca_lib.sh"
orca_session "$0" "$@"

exe=$(realpath "$1")
seed=${TREVALO_E2E_SEED:-1216}
unset QT_QPA_PLATFORM # a real window on the X server; accessibility is on because Orca is
game_log=$ORCA_SESSION_DIR/game.log
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_orca
    stop_xvfb
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- program output:" >&2
    cat "$game_log" >&2
    exit 1
}

# A square is spoken with its number and picture ("Casella 7: cane"), then whose it is.
square() { echo "^Casella $1: [a-z][a-z ]*[a-z]( |\\.|\$)"; }
owner='^(libera|del rosso|del verde)\.?$'

echo "seed $seed (replay: TREVALO_E2E_SEED=$seed)"
start_xvfb
start_orca
show_spoken

mark_spoken
"$exe" "$seed" >"$game_log" 2>&1 &
pid=$!
expect_spoken '^Trevalo( |\.|$)' "the window's name"
expect_spoken '^Avvio( |\.|$)' "the start button"

# "Avvio" with Enter: the board opens with the focus on square 10.
press Return
expect_spoken "$(square 10)" "the first square, with its number and picture"
expect_spoken "$owner" "whose the first square is"

# Tab follows the board's order: squares 1 and 2, each with whose it is.
for i in 1 2; do
    press Tab
    expect_spoken "$(square "$i")" "square $i after Tab"
    expect_spoken "$owner" "whose square $i is"
done

# On to the roll button, past the other squares and the dice, each spoken as the focus comes.
press_until '^Lancia i dadi( |\.|$)' Tab 15

# A lone Alt puts the keyboard on the menu: "Nuovo", then "Informazioni" and "Esci" with Right.
press Alt_L
expect_spoken '^Nuovo\.?$' "the menu's first item after Alt"
press Right
expect_spoken '^Informazioni\.?$' "the second item"
press Right
expect_spoken '^Esci\.?$' "the third item"

# "Esci" with Enter asks; Enter answers Yes, and the program ends with code 0.
press Return
expect_spoken 'Vuoi uscire dal programma' "the exit question"
press Return
for _ in $(seq $((ORCA_WAIT * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after Esci and Yes"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || fail "exit code $code"
show_spoken

echo "1 passed, 0 failed"
