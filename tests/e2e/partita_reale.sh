#!/usr/bin/env bash
# The real program in a real X server: start, "Avvio", a roll and its move, "Informazioni"
# opened and closed, "Esci" answered Yes; the process must end with code 0.
#   tests/e2e/partita_reale.sh path/to/trevalo
set -euo pipefail

exe=$(realpath "$1")
unset QT_QPA_PLATFORM # a real window on the X server

log=$(mktemp)
displayfile=$(mktemp)
pid=
xvfb=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    # The server must be gone, its socket with it, before another run looks for a display.
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    rm -f "$log" "$displayfile"
}
trap cleanup EXIT

# A private X server on a free display; it writes the display number once it takes clients.
# -noreset: a server that resets when its last client leaves refuses clients for a moment.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
reachable=
for _ in $(seq 100); do
    if xdotool getdisplaygeometry >/dev/null 2>&1; then reachable=1; break; fi
    sleep 0.1
done
[ -n "$reachable" ] || { echo "FAIL: no X server on $DISPLAY" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${TREVALO_E2E_SHOT:-}" ]; then import -window root "$TREVALO_E2E_SHOT" || true; fi
    echo "--- program output:" >&2
    cat "$log" >&2
    exit 1
}

# The colour of one pixel of the screen, as RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# Waits until the condition (a command) holds, for up to 10 s.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

windows() { xdotool search --onlyvisible --name '^Trevalo$' 2>/dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }
not_black() { local p; p=$(pixel "$1" "$2"); [ -n "$p" ] && [ "$p" != 000000 ]; }
is_colour() { [ "$(pixel "$1" "$2")" = "$3" ]; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }

"$exe" >"$log" 2>&1 &
pid=$!

# The start screen, painted with its background colour.
wait_for "the start screen" has_windows 1
wait_for "the start screen's background" not_black 900 700
start_bg=$(pixel 900 700)
echo "start screen up, background #$start_bg"

# "Avvio" opens a board. Its start box is the one white area (no background is white); where
# it begins tells the height of the menu bar above it.
click 328 360
menu=
for _ in $(seq 100); do
    for y in $(seq 16 60); do
        if [ "$(pixel 30 "$y")" = FFFFFF ]; then menu=$((y - 16)); break 2; fi
    done
    sleep 0.1
done
[ -n "$menu" ] || fail "no board after Avvio"
echo "board up, menu bar $menu px"

# A roll from the start box reaches a square from 1 to 5: one of those clicks is the move.
# The sign die shows "+" or "-" across its middle once the roll is on the screen.
click 492 $((248 + menu + 36))
wait_for "the roll" is_colour $((224 + 28)) $((256 + menu + 28)) 000000
for i in 1 2 3 4 5; do
    click $((104 + (i - 1) * 56 + 28)) $((24 + menu + 28))
done
coloured_squares() {
    local n=0 c i
    for i in 1 2 3 4 5; do
        c=$(pixel $((104 + (i - 1) * 56 + 5)) $((24 + menu + 5)))
        if [ "$c" = FF0000 ] || [ "$c" = 00C000 ]; then n=$((n + 1)); fi
    done
    echo "$n"
}
one_coloured_square() { [ "$(coloured_squares)" -eq 1 ]; }
wait_for "one coloured square after the move" one_coloured_square
echo "rolled and moved"

# "Informazioni" opens its message over the board; Enter closes it.
click 138 $((menu / 2))
wait_for "the information message" has_windows 2
xdotool key Return
wait_for "the information message to close" has_windows 1
echo "information shown and closed"

# "Esci", Enter: Yes is the default answer, and the program ends with code 0.
click 240 $((menu / 2))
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
