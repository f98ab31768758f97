#!/usr/bin/env bash
# The Windows game on a desktop scaled to 150 % (Windows's "LogPixels" of 144 dpi, as Wine
# reads it), from a copy of the portable folder: the start screen's die is drawn from its
# rendering for 48 pixels, pixel for pixel, not the 32-pixel icon enlarged; "Avvio" opens a
# board, and "Esci" and Yes end the game with status 0. The desktop's scale is put back at the
# end. The screenshots stay in <build>/schermate-wine/.
#   tests/windows/scala_wine.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

source_dir=$(realpath "$2")
desktop='HKCU\Control Panel\Desktop'
at_end() { wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1; }
begin_wine_run "$1"
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
stop_wine # read when the next session starts
start_wine
cp -r "$BUILD/Trevalo" "$WORK/"
wine "$WORK/Trevalo/trevalo.exe" >"$LOG" 2>&1 &
PID=$!

# Everything at 1.5 times its place: "Avvio" from the start screen's geometry.
x=$((GEO[AVVIO_X] * 3 / 2)) y=$((GEO[AVVIO_Y] * 3 / 2))
w=$((GEO[AVVIO_W] * 3 / 2)) h=$((GEO[AVVIO_H] * 3 / 2))
wait_for "the start screen" has_windows 1
wait_for "the start screen's background" not_black "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}"
sleep 0.3
shot scala-avvio
import -window root -crop "${w}x${h}+$x+$y" +repage "$WORK/avvio.png"
face=$(convert "$WORK/avvio.png" -format '%[pixel:p{8,8}]' info:)
convert -size 48x48 "xc:$face" "$source_dir/assets/icone/48/dado.png" -composite "$WORK/dado.png"
differ=$(compare -metric AE -fuzz 3% -subimage-search "$WORK/avvio.png" "$WORK/dado.png" null: \
    2>&1 | cut -d' ' -f1) || true
[ "$differ" = 0 ] || fail "the die on Avvio is not its 48-pixel rendering ($differ)"
echo "150 %: the die drawn from its 48-pixel rendering"

click $((x + w / 2)) $((y + h / 2))
not_start_screen() { [ "$(pixel $((x + w / 2)) $((y + h / 2)))" != "$face" ]; }
wait_for "a board after Avvio" not_start_screen
sleep 0.5
shot scala-tavola
click $((GEO[MENU_ESCI_CX] * 3 / 2)) 10
wait_for "the exit question" has_windows 2
wait_for "the exit question to take the keyboard" box_has_keyboard
xdotool key Return
ends_with_zero "$PID" "after Esci and Yes"
PID=
echo "board at 150 %, ended with 0"
echo "1 passed, 0 failed"
