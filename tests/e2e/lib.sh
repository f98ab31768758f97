# Helpers for the runs of the real program in a real X server (Xvfb), sourced by the scripts
# beside it, by the install test and by the benchmark. They need xdotool and imagemagick.
#
# Every wait is for a condition, up to a deadline of WAIT_SECONDS (30 s): on a loaded machine
# the game is slow, not wrong, and a deadline only bounds a failure. A script that sources this
# file defines fail (which reports, then exits or returns 1).

# Where things are on the game's screens (load_geometry): GEO[CASELLA_7_CX], GEO[LANCIO_CY]...
declare -gA GEO=()

# Starts a private X server on a free display and exports DISPLAY; XVFB_PID is the server.
#   start_xvfb [SCREEN [SERVER_OPTION...]]      SCREEN: WxHxDEPTH, 1024x768x24 by default
# -noreset: a server that resets when its last client leaves refuses clients for a moment.
start_xvfb() {
    local screen=${1:-1024x768x24} displayfile end
    [ $# -gt 0 ] && shift
    displayfile=$(mktemp)
    XVFB_LOG=$(mktemp)
    Xvfb -displayfd 5 -screen 0 "$screen" -nolisten tcp -noreset "$@" 5>"$displayfile" \
        2>"$XVFB_LOG" &
    XVFB_PID=$!
    end=$((SECONDS + ${WAIT_SECONDS:-30}))
    until [ -s "$displayfile" ]; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ "$SECONDS" -ge "$end" ]; then
            echo "FAIL: Xvfb did not start" >&2
            cat "$XVFB_LOG" >&2
            rm -f "$displayfile"
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$displayfile")"
    rm -f "$displayfile"
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "FAIL: no X server on $DISPLAY" >&2
            exit 1
        fi
        sleep 0.1
    done
}

stop_xvfb() {
    # The server must be gone, its socket with it, before another run looks for a display.
    [ -n "${XVFB_PID:-}" ] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; } || true
    [ -n "${XVFB_LOG:-}" ] && rm -f "$XVFB_LOG"
    XVFB_PID=
    XVFB_LOG=
}

# No session bus for the game: without one, a libdbus with dbus-launch installed would start a
# bus of its own that writes under HOME and outlives the game.
no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
}

# Loads where things are on the game's screens into GEO, from trevalo_geometria beside the given
# game or in the given build folder. Its output names everything (CASELLA_1 to CASELLA_30,
# LANCIO, VITTORIA, DADO_SEGNO, PARTENZA, AVVIO, MENU_ESCI...) and says which coordinates are the
# window's and which the board's own, below the menu bar ($MENU, measured by open_board).
load_geometry() {
    local tool
    if [ -d "$1" ]; then tool=$1/trevalo_geometria; else tool=$(dirname "$1")/trevalo_geometria; fi
    read_geometry "$tool"
}

# The same from the given command, which prints what trevalo_geometria prints (the Windows
# runs: the Windows build's trevalo_geometria.exe under Wine).
read_geometry() {
    local out errors key value
    errors=$(mktemp)
    if ! out=$("$@" 2>"$errors"); then
        echo "FAIL: $* did not say where things are" >&2
        cat "$errors" >&2
        rm -f "$errors"
        exit 1
    fi
    rm -f "$errors"
    GEO=()
    while IFS='=' read -r key value; do
        [[ $key =~ ^[A-Z0-9_]+$ ]] && GEO[$key]=${value%$'\r'} # (a Windows program's line ends)
    done <<<"$out"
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

# Waits until the condition (a command) holds, for up to WAIT_SECONDS (30 s); fails with the
# description.
wait_for() {
    local what=$1 end=$((SECONDS + ${WAIT_SECONDS:-30}))
    shift
    until "$@"; do
        if [ "$SECONDS" -ge "$end" ]; then
            fail "timed out waiting for $what"
            return 1
        fi
        sleep 0.1
    done
}

# The program's windows on the screen: its one window and any message box over it.
windows() { xdotool search --onlyvisible --name '^Trevalo$' 2>/dev/null | wc -l; }
has_windows() { [ "$(windows)" -eq "$1" ]; }
not_black() { local p; p=$(pixel "$1" "$2"); [ -n "$p" ] && [ "$p" != 000000 ]; }
is_colour() { [ "$(pixel "$1" "$2")" = "$3" ]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${CLICK_PAUSE:-0.3}"; }

# The window that has the keyboard is a message box: not the program's full-screen window.
box_has_keyboard() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
    [ "$(xdotool getwindowgeometry "$focus" 2>/dev/null | sed -n 's/.*Geometry: //p')" != \
        "$(xdotool getdisplaygeometry | tr ' ' x)" ]
}

# Clicks the centre of a control of the board, by its name in the geometry (CASELLA_7, LANCIO,
# VITTORIA...), or an item of its menu (NUOVO, INFORMAZIONI, ESCI).
click_board() { click "${GEO[${1}_CX]}" $((${GEO[${1}_CY]} + MENU)); }
click_menu() { click "${GEO[MENU_${1}_CX]}" $((MENU / 2)); }

# The height of the board's menu bar, read off the screen; fails while no board is there. The
# drivers read it the same way (tests/driver/menu_bar.h): the start box is the one white area
# at the board's top left (no background is white); down the column between its left edge and
# the tokens, the first white row lies the bar's height below the box's top. The X server may be
# caught halfway through drawing the board's first frame: a reading counts once a second one,
# 0.2 s later, agrees.
menu_height() {
    local first
    first=$(first_white_row) || return 1
    sleep 0.2
    [ "$(first_white_row)" = "$first" ] && echo "$first"
}
first_white_row() {
    local x=$((GEO[PARTENZA_X] + (GEO[PEDINA_ROSSA_X] - GEO[PARTENZA_X]) / 2))
    # (read whole: awk stopping early would stop import, and pipefail takes that for a failure)
    import -window root -crop "1x${GEO[PARTENZA_H]}+$x+${GEO[PARTENZA_Y]}" -depth 8 txt:- \
        2>/dev/null | awk -F'[,:]' 'toupper($0) ~ /#FFFFFF/ && row == "" { row = $2 }
                                    END { if (row == "") exit 1; print row }'
}
board_measured() { MENU=$(menu_height); }

# Waits for the start screen, presses "Avvio" and waits for the board; sets MENU to the height
# of its menu bar. Fails (with the script's own fail) where either does not come. Loads the
# geometry first where the script has not: from beside the program whose window is showing.
open_board() {
    wait_for "the start screen" has_windows 1 || return 1
    if [ ${#GEO[@]} -eq 0 ]; then
        local game
        game=$(xdotool search --onlyvisible --name '^Trevalo$' getwindowpid 2>/dev/null | head -n1)
        load_geometry "$(readlink "/proc/$game/exe")"
    fi
    wait_for "the start screen's background" not_black "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}" ||
        return 1
    click "${GEO[AVVIO_CX]}" "${GEO[AVVIO_CY]}"
    wait_for "a board after Avvio" board_measured
}

# The number of the five first squares that show a player's colour (menu height in $MENU).
coloured_squares() {
    local n=0 c i
    for i in 1 2 3 4 5; do
        c=$(pixel "${GEO[CASELLA_${i}_FACCIA_X]}" $((${GEO[CASELLA_${i}_FACCIA_Y]} + MENU)))
        if [ "$c" = FF0000 ] || [ "$c" = 00C000 ]; then n=$((n + 1)); fi
    done
    echo "$n"
}
one_coloured_square() { [ "$(coloured_squares)" -eq 1 ]; }
no_coloured_square() { [ "$(coloured_squares)" -eq 0 ]; }

# "Lancia i dadi", and the roll on the screen: the sign die shows + or - across its middle.
roll_dice() {
    click_board LANCIO
    wait_for "the roll" is_colour "${GEO[DADO_SEGNO_CX]}" $((${GEO[DADO_SEGNO_CY]} + MENU)) 000000
}

# The move after the first roll of a race: from the start box a roll reaches one of squares 1 to
# 5, so one of those clicks is the move and the others are refused. One square takes a colour.
move_from_start() {
    local i
    for i in 1 2 3 4 5; do
        click_board "CASELLA_$i"
    done
    wait_for "one coloured square after the move" one_coloured_square
}
roll_and_move() { roll_dice && move_from_start; }

# "Esci", then Enter for Yes, the question's default answer: the game (GAME_PID, started by this
# shell) must end with code 0.
exit_with_yes() {
    local game=$1 code=0
    click_menu ESCI
    wait_for "the exit question" has_windows 2 || return 1
    wait_for "the exit question to take the keyboard" box_has_keyboard || return 1
    xdotool key Return
    wait_for "the game to end after Esci and Yes" has_ended "$game" || return 1
    wait "$game" || code=$?
    [ "$code" -eq 0 ] || { fail "exit code $code"; return 1; }
}

# The start of a run of the real program, for the scripts that want the common one: a real
# window (no QT_QPA_PLATFORM), no session bus, a folder of the run's own (WORK) holding the
# program's output (LOG), and an end that stops the game (PID, as the script started it) and the
# X server and removes WORK. Defines fail: it reports, keeps a screenshot in FAIL_SHOT where that
# is set, prints the program's output and exits.
begin_run() {
    unset QT_QPA_PLATFORM
    no_session_bus
    WORK=$(mktemp -d)
    LOG=$WORK/log
    PID=
    trap end_run EXIT
    fail() {
        echo "FAIL: $*" >&2
        [ -z "${FAIL_SHOT:-}" ] || import -window root "$FAIL_SHOT" || true
        cat "$LOG" >&2 2>/dev/null || true
        exit 1
    }
}
end_run() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    stop_xvfb
    rm -rf "$WORK"
}
