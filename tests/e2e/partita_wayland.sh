#!/usr/bin/env bash
# The real program on a Wayland compositor, natively (Qt's wayland platform): a headless weston
# with no seat, so no window is ever active and nothing can click. The game is driven through
# its accessibility tree and checked in the compositor's own pictures: the start screen and the
# board fill the screen; a race played to the end shows the win message, and "Esci" the exit
# question, each centred over the board; Yes ends the program with code 0. The game runs with
# a fixed seed (TREVALO_E2E_SEED picks another).
#   tests/e2e/partita_wayland.sh path/to/trevalo_seminato
# TREVALO_E2E_SHOTS=folder keeps the pictures the checks were made on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TREVALO_A11Y_BUS:-}" ]; then
    exec dbus-run-session -- env TREVALO_A11Y_BUS=1 bash "$0" "$@"
fi
source "$here/lib.sh" # where things are: load_geometry
source "$here/lib_weston.sh"

exe=$(realpath "$1")
load_geometry "$exe"
seed=${TREVALO_E2E_SEED:-1216}
echo "seed $seed (replay: TREVALO_E2E_SEED=$seed)"
command -v weston >/dev/null || { echo "FAIL: no weston (scripts/install-deps.sh)" >&2; exit 1; }

shots=${TREVALO_E2E_SHOTS:-}
begin_run --bus
work=$WORK
at_end() {
    stop_weston
    if [ -n "$shots" ]; then mkdir -p "$shots" && cp "$work"/*.png "$shots"/ 2>/dev/null || true; fi
}
drive() { /usr/bin/python3 "$here/guida_accessibile.py" "$@" || fail "driving: $*"; }

start_weston 1024x768
start_a11y_bus

# Natively on Wayland, in the C locale (the answers read "Yes" and "No"), with the
# accessibility bridge on although no screen reader runs.
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LC_ALL=C.UTF-8 \
    "$exe" "$seed" >"$LOG" 2>&1 &
PID=$!

# The start screen covers the whole screen, the compositor's panel too: its background colour
# in the four corners and far from any control.
full_screen() {
    local c
    c=$(shot_pixel "$1" "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}")
    [ -n "$c" ] && [ "$c" != 000000 ] && [ "$(shot_pixel "$1" 2 2)" = "$c" ] && [ "$(shot_pixel "$1" 1021 2)" = "$c" ] &&
        [ "$(shot_pixel "$1" 2 765)" = "$c" ] && [ "$(shot_pixel "$1" 1021 765)" = "$c" ]
}
wait_for_shot "the start screen over the whole screen" "$work/1-avvio.png" full_screen
echo "start screen: background #$(shot_pixel "$work/1-avvio.png" "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}") over the whole screen"

# "Avvio": the board, with its menu bar along the top, the white start box below it and the
# first square's grey face beside that.
drive press Avvio
MENU=
board_up() {
    MENU=
    [ "$(shot_pixel "$1" "${GEO[BARRA_X]}" "${GEO[BARRA_Y]}")" = EFEFEF ] || return 1
    MENU=$(first_white_row "$1") || return 1
    [ "$(shot_pixel "$1" "${GEO[CASELLA_1_FACCIA_X]}" $((GEO[CASELLA_1_FACCIA_Y] + MENU)))" = E0E0E0 ]
}
wait_for_shot "the board" "$work/2-tavola.png" board_up
echo "board: menu bar $MENU px"

# A box is centred over the board: below the menu bar, the one solid patch of the box's face
# (the menu bar's colour) has the centre of the board's controls for its own, within 2 pixels.
BOX=
centred_box() {
    local x y w h cx=${GEO[TAVOLA_CX]} cy=$((GEO[TAVOLA_CY] + MENU))
    read -r x y w h < <(shot_solid_box "$1" EFEFEF 0 $((MENU + 4)) 1024 $((768 - MENU - 4))) || return 1
    BOX="${w}x${h} at $x,$y"
    [ "$w" -ge 120 ] && [ "$w" -le 500 ] && [ "$h" -ge 50 ] && [ "$h" -le 300 ] &&
        [ $(((2 * x + w) / 2 - cx)) -ge -2 ] && [ $(((2 * x + w) / 2 - cx)) -le 2 ] &&
        [ $(((2 * y + h) / 2 - cy)) -ge -2 ] && [ $(((2 * y + h) / 2 - cy)) -le 2 ]
}
no_box() { ! shot_solid_box "$1" EFEFEF 0 $((MENU + 4)) 1024 $((768 - MENU - 4)) >/dev/null; }

# A race to the end: every roll and its move, until a player passes 30 and claims the win.
winner=$(/usr/bin/python3 "$here/guida_accessibile.py" play) || fail "the race: $winner"
echo "race played: $winner"
wait_for_shot "the win message centred over the board" "$work/3-vinto.png" centred_box
who=${winner%% *}
drive showing "IL ${who^^} HA VINTO"
colour=$(shot_pixel "$work/3-vinto.png" "${GEO[VITTORIA_FACCIA_X]}" $((GEO[VITTORIA_FACCIA_Y] + MENU)))
case "$winner" in
rosso*) [ "$colour" = FF0000 ] || fail "HO VINTO is #$colour under red's win message" ;;
verde*) [ "$colour" = 00C000 ] || fail "HO VINTO is #$colour under green's win message" ;;
esac
echo "win message: $BOX, HO VINTO #$colour beneath it"
drive press OK
wait_for_shot "the win message to close" "$work/4-dopo-vinto.png" no_box

# "Esci": the question, centred too; "Sì" ends the program with code 0.
drive press Esci
wait_for_shot "the exit question centred over the board" "$work/5-esci.png" centred_box
echo "exit question: $BOX"
drive press Sì # the game's Italian, whatever the desktop's language
WAIT_SECONDS=${TREVALO_E2E_DEADLINE:-60} ends_with_zero "$PID" "after Esci and Yes"
PID=
echo "1 passed, 0 failed"
