#!/usr/bin/env bash
# The Windows game under Wine in a real X server, driven as the Linux runs are: the start
# screen, "Avvio", a whole race of a fixed seed played to its win (each roll seen on the dice,
# each move on its square or in the start box), the win message, "Esci" answered Yes and the
# program's status 0. The first roll's sound must reach the sound server that
# audio/with_pulse.sh starts, which Wine's audio driver plays into. The game with a fixed seed
# runs from a copy of the portable folder, as the real program does: Qt, its plugin and its
# Italian texts from there. The seed's clicks come from trevalo_copione; the screenshots stay
# in <build>/schermate-wine/.
#   tests/windows/partita_wine.sh BUILD_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

seed=${TREVALO_E2E_SEED:-2181} # a short race: 13 rolls
echo "seed $seed (replay: TREVALO_E2E_SEED=$seed)"
begin_wine_run "$1"
events=$WORK/events
watch=
at_end() { [ -z "$watch" ] || kill "$watch" 2>/dev/null; }
mapfile -t clicks < <(QT_QPA_PLATFORM=offscreen under_wine "$BUILD/trevalo_copione.exe" "$seed" |
    tr -d '\r')
echo "${clicks[1]}, ${clicks[0]}"

# The sounds as the server sees them: every stream a program opens on it.
pactl subscribe >"$events" 2>/dev/null &
watch=$!
streams() { grep -c "'new' on sink-input" "$events" || true; }
heard() { [ "$(streams)" -ge 1 ]; }

cp -r "$BUILD/Trevalo" "$WORK/"
cp "$BUILD/trevalo_seminato.exe" "$WORK/Trevalo/"
wine "$WORK/Trevalo/trevalo_seminato.exe" "$seed" >"$LOG" 2>&1 &
PID=$!
start_screen_then_board partita
echo "start screen, board up, menu bar $MENU px"
[ "$(streams)" -eq 0 ] || fail "a sound before the first roll"

rolls=0
for c in "${clicks[@]:2}"; do
    case $c in
    LANCIO)
        roll_and_see
        rolls=$((rolls + 1))
        if [ "$rolls" -eq 1 ]; then
            shot partita-lancio
            WAIT_SECONDS=10 wait_for "the first roll's sound on the sound server" heard
            echo "first roll heard on the sound server"
        fi
        ;;
    PARTENZA)
        before=$(tokens_at_start)
        click_board PARTENZA
        wait_for "a token back in the start box" more_tokens_at_start "$before"
        ;;
    CASELLA_*)
        click_board "$c"
        wait_for "the move to ${c#CASELLA_}" square_taken "${c#CASELLA_}"
        ;;
    VITTORIA)
        click_board VITTORIA
        wait_for "the win message" has_windows 2
        wait_for "the win message to take the keyboard" box_has_keyboard
        shot partita-vittoria
        xdotool key Return
        wait_for "the win message to close" has_windows 1
        face=$(pixel "${GEO[VITTORIA_FACCIA_X]}" $((${GEO[VITTORIA_FACCIA_Y]} + MENU)))
        [ "$face" = FF0000 ] || [ "$face" = 00C000 ] ||
            fail "HO VINTO is $face after the win, not the winner's colour"
        shot partita-vinta
        ;;
    esac
done
echo "race won after $rolls rolls"

exit_with_yes_shot partita
echo "1 passed, 0 failed"
