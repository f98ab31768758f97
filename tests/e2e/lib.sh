# Helpers for the runs of the real program in a real X server (Xvfb), sourced by the scripts
# beside it. They need xdotool and imagemagick.

# Starts a private X server on a free display and exports DISPLAY. -noreset: a server that
# resets when its last client leaves refuses clients for a moment.
start_xvfb() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 5 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 5>"$displayfile" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    [ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$displayfile")"
    rm -f "$displayfile"
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: no X server on $DISPLAY" >&2
    exit 1
}

stop_xvfb() {
    # The server must be gone, its socket with it, before another run looks for a display.
    [ -n "${XVFB_PID:-}" ] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; } || true
}

# No session bus for the game: without one, a libdbus with dbus-launch installed would start a
# bus of its own that writes under HOME and outlives the game.
no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
}

# The colour of one pixel of the screen, as RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# A digest of a rectangle of the screen: W H X Y.
area_digest() {
    import -window root -crop "$1x$2+$3+$4" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}

# Waits until the condition (a command) holds, for up to 10 s; fails with the description.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# The program's windows on the screen: its one window and any message box over it.
windows() { xdotool search --onlyvisible --name '^Trevalo$' 2>/dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }
not_black() { local p; p=$(pixel "$1" "$2"); [ -n "$p" ] && [ "$p" != 000000 ]; }
is_colour() { [ "$(pixel "$1" "$2")" = "$3" ]; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${CLICK_PAUSE:-0.3}"; }

# The height of the board's menu bar, found from the start box: the one white area at the top
# left (no background is white). Empty while no board is on the screen.
menu_height() {
    local y
    for y in $(seq 16 60); do
        if [ "$(pixel 30 "$y")" = FFFFFF ]; then
            echo $((y - 16))
            return 0
        fi
    done
    return 1
}

# Waits for the start screen, presses "Avvio" and waits for the board; sets MENU to the height
# of its menu bar. Fails (with the script's own fail) where either does not come.
open_board() {
    wait_for "the start screen" has_windows 1 || return 1
    wait_for "the start screen's background" not_black 900 700 || return 1
    click 328 360
    # A reading taken while the X server is still drawing the board's first frame can find the
    # white too low: the height counts once two readings 0.2 s apart agree.
    local first
    MENU=
    for _ in $(seq 100); do
        if first=$(menu_height); then
            sleep 0.2
            MENU=$(menu_height) && [ "$MENU" = "$first" ] && return 0
        fi
        sleep 0.1
    done
    fail "no board after Avvio"
    return 1
}

# The number of the five first squares that show a player's colour (menu height in $MENU).
coloured_squares() {
    local n=0 c i
    for i in 1 2 3 4 5; do
        c=$(pixel $((104 + (i - 1) * 56 + 5)) $((24 + MENU + 5)))
        if [ "$c" = FF0000 ] || [ "$c" = 00C000 ]; then n=$((n + 1)); fi
    done
    echo "$n"
}
one_coloured_square() { [ "$(coloured_squares)" -eq 1 ]; }
