#!/usr/bin/env bash
# The game heard through a real screen reader, Debian's Orca, and played from the keyboard
# alone: Orca runs with no voice on the test's own X server and buses, and the test asserts on
# the lines it would say (printed after each keys). The start screen; a board opened with Enter,
# its first square and whose turn it is; the next squares with Tab; the menu with F10 and with a
# lone Alt, and the information box; the dice; then a whole race played with Tab, Space and Enter only,
# reading the dice, the squares, the start box and the turns from what Orca says, to the win
# message; "Nuovo", and the new race on another board that a notification tells of; and the
# exit question, answered Yes with Enter. The program is the game with a fixed seed, whose race
# holds a roll of 0 and a minus move back to the start box.
#   tests/e2e/lettore_schermo.sh path/to/trevalo_seminato
# TREVALO_ORCA_LOG=FILE keeps Orca's whole debug log; ORCA_WAIT sets the longest wait (s).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/orca_lib.sh"
orca_session "$0" "$@"

exe=$(realpath "$1")
default_seed=16697
seed=${TREVALO_E2E_SEED:-$default_seed}
begin_run --bus # a real window on the X server; accessibility is on because Orca is
at_end() { stop_orca; }

# ---- The board as the keyboard walks it ----

# The Tab order of a board, round and round: square 10, squares 1 to 9, the dice, the roll
# button, "HO VINTO", squares 11 to 30, the start box.
controls=(10 1 2 3 4 5 6 7 8 9 segno numero lancio vittoria)
for i in $(seq 11 30); do controls+=("$i"); done
controls+=(partenza)
index_of() {
    local i
    for i in "${!controls[@]}"; do
        [ "${controls[$i]}" = "$1" ] && echo "$i" && return 0
    done
    fail "no control $1"
}

# What Orca says first when a control takes the focus: its name (then its role word).
spoken_name() {
    case $1 in
    segno) echo '^Dado del segno( |\.|$)' ;;
    numero) echo '^Dado del numero( |\.|$)' ;;
    lancio) echo '^Lancia i dadi( |\.|$)' ;;
    vittoria) echo '^HO VINTO( |\.|$)' ;;
    partenza) echo '^Casella di partenza( |\.|$)' ;;
    *) echo "^Casella $1: [a-z][a-z ]*[a-z]( |\\.|\$)" ;;
    esac
}

focus=$(index_of 10) # a board opens with the focus on square 10
rolled=0             # between a roll and the move the roll button is disabled, and Tab skips it

# Tab until control $1 has the focus, and Orca has said so.
walk_to() {
    local to i tabs=()
    to=$(index_of "$1")
    i=$focus
    while [ "$i" -ne "$to" ]; do
        i=$(((i + 1) % ${#controls[@]}))
        if [ "${controls[$i]}" = lancio ] && [ "$rolled" -eq 1 ]; then
            continue
        fi
        tabs+=(Tab)
    done
    focus=$to
    [ ${#tabs[@]} -gt 0 ] || return 0
    press "${tabs[@]}"
    expect_spoken "$(spoken_name "$1")" "$1 after ${#tabs[@]} Tab"
}

# ---- The race as Orca tells it ----

declare -A pos=([rosso]=0 [verde]=0)
other() { [ "$1" = rosso ] && echo verde || echo rosso; }
# What the start box says it holds: the tokens of the players at 0.
in_start_box() {
    if [ "${pos[rosso]}" -eq 0 ] && [ "${pos[verde]}" -eq 0 ]; then
        echo "pedina rossa e pedina verde."
    elif [ "${pos[rosso]}" -eq 0 ]; then
        echo "pedina rossa."
    elif [ "${pos[verde]}" -eq 0 ]; then
        echo "pedina verde."
    else
        echo "vuota."
    fi
}

# A new race, said by a notification: on which board, by its pictures.
new_race='(^| )Nuova partita sulla tavola (degli animali|dei segnali stradali|degli attrezzi|del cibo|di Halloween)\.?$'
# The picture of square 10 on each board, by the words that name the board.
declare -A square_10=(["degli animali"]="pesce arcobaleno" ["dei segnali stradali"]=parchimetro
    ["degli attrezzi"]=trapano ["del cibo"]=torta ["di Halloween"]=fantasma)
board_said() { spoken_since_mark | sed -nE 's/^(.* )?Nuova partita sulla tavola (.*[a-z])\.?$/\2/p' | tail -n1; }

# "tocca al rosso" said since the mark: whose turn it is.
turn_said() { spoken_since_mark | sed -nE 's/^(.* )?tocca al (rosso|verde)\.?$/\2/p' | tail -n1; }

echo "seed $seed (replay: TREVALO_E2E_SEED=$seed)"
start_xvfb
start_orca
show_spoken

mark_spoken
"$exe" "$seed" >"$LOG" 2>&1 &
PID=$!
expect_spoken '^Trevalo( |\.|$)' "the window's name"
expect_spoken '^Avvio( |\.|$)' "the start button"

# "Avvio" with Enter: the board opens with the focus on square 10; then which board the race
# begins on, and whose turn it is.
press Return
expect_spoken "$(spoken_name 10)" "the first square, with its number and picture"
expect_after "$(spoken_name 10)" "libera." "square 10 free"
expect_spoken "$new_race" "the board the race begins on"
expect_spoken '(^| )tocca al (rosso|verde)\.?$' "whose turn the race begins with"
expect_in_order "$(spoken_name 10)" "$new_race"
expect_in_order "$new_race" 'tocca al'
turn=$(turn_said)

# Tab follows the board's order: squares 1 and 2, each with whose it is.
for i in 1 2; do
    walk_to "$i"
    expect_after "$(spoken_name "$i")" "libera." "whose square $i is"
done

# F10 puts the keyboard on the menu: "Nuovo", then "Informazioni" with Right; Escape gives it
# back to square 2, and so does F10 again.
press F10
expect_spoken '^Nuovo\.?$' "the menu's first item after F10"
press Right
expect_spoken '^Informazioni\.?$' "the second item"
press Escape
expect_spoken "$(spoken_name 2)" "square 2 again after Escape"
press F10
expect_spoken '^Nuovo\.?$' "the menu's first item after F10"
press F10
expect_spoken "$(spoken_name 2)" "square 2 again after F10 twice"
# A lone Alt does the same; "Informazioni" with Enter opens its box, read in full, and Enter
# closes it, the keyboard back on square 2.
press Alt_L
expect_spoken '^Nuovo\.?$' "the menu's first item after Alt"
press Right
expect_spoken '^Informazioni\.?$' "the second item"
press Return
expect_spoken 'Morvantelli' "the information box"
press Return
expect_spoken "$(spoken_name 2)" "square 2 again after the information box"

# On with Tab to the dice, blank before the first roll.
walk_to segno
expect_after "$(spoken_name segno)" "vuoto." "the sign die blank"
walk_to numero
expect_after "$(spoken_name numero)" "vuoto." "the number die blank"

# The race, with Tab, Space and Enter: roll, hear the dice, work out the square, walk there,
# press it, hear where the token went and whose turn follows.
rolls=0 zeros=0 minus_to_start=0 winner=
while [ -z "$winner" ]; do
    walk_to lancio
    press space
    rolled=1
    focus=$(index_of vittoria)
    # The roll disables the roll button: the focus moves on to "HO VINTO", which Orca says
    # first, then the dice.
    expect_spoken '(^| )(più [1-5]|meno [1-5]|0)\.?$' "the dice"
    expect_in_order "$(spoken_name vittoria)" '(^| )(più [1-5]|meno [1-5]|0)\.?$'
    expect_said_once
    dice=$(spoken_since_mark | sed -nE 's/^(.* )?(più [1-5]|meno [1-5]|0)\.?$/\2/p' | tail -n1)
    rolls=$((rolls + 1))
    from=${pos[$turn]}
    case $dice in
    0) target=$from zeros=$((zeros + 1)) ;;
    più*) target=$((from + ${dice#più })) ;;
    meno*) target=$((from - ${dice#meno })) ;;
    esac

    if [ "$target" -gt 30 ]; then
        # Past square 30: "HO VINTO", which already has the focus, with Enter.
        press Return
        expect_spoken "IL ${turn^^} HA VINTO" "the win message"
        winner=$turn
        press Return
        expect_spoken "$(spoken_name vittoria)" "HO VINTO again once the message is closed"
        expect_after "$(spoken_name vittoria)" "vinto dal $winner." "the win button's winner"
        break
    fi

    if [ "$target" -eq 0 ]; then
        [ "$from" -gt 0 ] && minus_to_start=$((minus_to_start + 1))
        walk_to partenza
        expect_after "$(spoken_name partenza)" "$(in_start_box)" "the tokens in the start box"
        press Return
        expect_spoken "(^| )$turn alla partenza\\.?$" "$turn back in the start box"
    else
        walk_to "$target"
        owner=libera
        [ "$target" -eq "$from" ] && owner="del $turn"
        expect_after "$(spoken_name "$target")" "$owner." "whose square $target is"
        press space
        expect_spoken "(^| )$turn sulla casella $target\\.?$" "$turn on square $target"
    fi
    rolled=0
    pos[$turn]=$target
    expect_spoken "^tocca al $(other "$turn")\\.?$" "the next turn"
    expect_said_once
    turn=$(turn_said)
done

# "Nuovo" with Enter: another board, where a new race begins. Away from the keyboard's focus,
# a notification says so, naming the board by its pictures, then whose turn it is; the focus
# is on square 10 of that board.
press Alt_L
expect_spoken '^Nuovo\.?$' "the menu's first item after Alt"
press Return
expect_spoken "$new_race" "the new race on another board"
expect_spoken '^tocca al (rosso|verde)\.?$' "whose turn the new race begins with"
expect_in_order "$new_race" '^tocca al'
expect_said_once
board=$(board_said)
[ -n "${square_10[$board]:-}" ] || fail "no board named '$board'"
expect_spoken "^Casella 10: ${square_10[$board]}( |\\.|\$)" "square 10 of the board said"

# The menu's "Esci" with Enter asks; Enter answers Yes, and the program ends with code 0.
press Alt_L
expect_spoken '^Nuovo\.?$' "the menu's first item after Alt"
press Right Right
expect_spoken '^Esci\.?$' "the third item"
press Return
expect_spoken 'Vuoi uscire dal programma' "the exit question"
press Return
WAIT_SECONDS=$ORCA_WAIT ends_with_zero "$PID" "after Esci and Yes"
PID=
show_spoken

echo "the race: $rolls rolls, $zeros of 0, $minus_to_start minus moves back to the start box;" \
    "won by $winner"
if [ "$seed" = "$default_seed" ]; then
    [ "$zeros" -ge 1 ] || fail "the seed's race no longer has a roll of 0"
    [ "$minus_to_start" -ge 1 ] || fail "the seed's race no longer has a minus move to the start"
fi
echo "1 passed, 0 failed"
