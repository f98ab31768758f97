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
# The first white row down that column: on the screen, or in a screenshot file where one is
# given (the compositor's, on Wayland).
first_white_row() {
    local x=$((GEO[PARTENZA_X] + (GEO[PEDINA_ROSSA_X] - GEO[PARTENZA_X]) / 2)) column
    column=1x${GEO[PARTENZA_H]}+$x+${GEO[PARTENZA_Y]}
    # (read whole: awk stopping early would stop import, and pipefail takes that for a failure)
    if [ $# -gt 0 ]; then
        convert "$1" -crop "$column" +repage -depth 8 txt:- 2>/dev/null
    else
        import -window root -crop "$column" -depth 8 txt:- 2>/dev/null
    fi | awk -F'[,:]' 'toupper($0) ~ /#FFFFFF/ && row == "" { row = $2 }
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

# The game (a process started by this shell) ends, and with code 0; fails otherwise. WHEN says
# after what, in the failure's words.
#   ends_with_zero PID [WHEN]
ends_with_zero() {
    local game=$1 when=${2:+ $2} code=0
    wait_for "the game to end$when" has_ended "$game" || return 1
    wait "$game" || code=$?
    [ "$code" -eq 0 ] || { fail "exit code $code$when"; return 1; }
}

# "Esci", then Enter for Yes, the question's default answer: the game (PID, started by this
# shell) must end with code 0.
exit_with_yes() {
    local game=$1
    click_menu ESCI
    wait_for "the exit question" has_windows 2 || return 1
    wait_for "the exit question to take the keyboard" box_has_keyboard || return 1
    xdotool key Return
    ends_with_zero "$game" "after Esci and Yes"
}

# The accessibility bus on the session bus (the script's own, from dbus-run-session).
#   start_a11y_bus     starts its launcher (A11Y_PID, which end_run stops) and waits for it
#   wait_for_a11y_bus  waits until the bus gives its address
# Where the script started the launcher, the wait is first for the launcher to hold the bus's
# name: asked before, the session bus would start another launcher. Where it did not, the first
# request for the address starts it, as on a desktop, as a child of the session bus.
start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    A11Y_PID=$!
    wait_for_a11y_bus
}
wait_for_a11y_bus() { wait_for "the accessibility bus" a11y_bus_up; }
a11y_bus_up() {
    if [ -n "${A11Y_PID:-}" ]; then
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true' || return 1
    fi
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q 'unix:'
}

# The start that every run of the real program shares (the Wine runs' too, through
# tests/windows/wine_lib.sh):
#   begin_run [--bus] [--keep-going] [--shots DIR]
# - a real window: no QT_QPA_PLATFORM;
# - no session bus, unless --bus: the script runs on a session bus of its own;
# - a folder of the run's own (WORK) holding the program's output (LOG);
# - an end, whatever happens, that stops the game (PID, as the script started it), runs at_end
#   where the script defines one (its own helpers: a sound server, a screen reader...), stops the
#   accessibility bus that start_a11y_bus started and the X server, and removes WORK;
# - with --shots, a folder for the run's screenshots (SHOTS), made where it is not there, and
#   FAIL_SHOT in it;
# - fail: it reports (after FAIL_WHERE, the case being run, where that is set), keeps a
#   screenshot in FAIL_SHOT where that is set, prints the program's output (LOG) and what at_fail
#   prints where the script defines it (another server's output); then exits, or
#   with --keep-going, for the scripts that run case after case, counts the failure in FAILURES
#   and returns 1.
begin_run() {
    local bus=0
    RUN_KEEPS_GOING=0
    while [ $# -gt 0 ]; do
        case $1 in
        --bus) bus=1 ;;
        --keep-going) RUN_KEEPS_GOING=1 ;;
        --shots)
            SHOTS=$2
            shift
            mkdir -p "$SHOTS"
            FAIL_SHOT=$SHOTS/failure.png
            ;;
        *) echo "begin_run: unknown option $1" >&2 && exit 2 ;;
        esac
        shift
    done
    unset QT_QPA_PLATFORM
    [ "$bus" -eq 1 ] || no_session_bus
    WORK=$(mktemp -d)
    LOG=$WORK/log
    PID=
    A11Y_PID=
    FAILURES=0
    RUN_ENDS=()
    trap end_run EXIT
}
# A helper's own end, run after the script's at_end (the Wine session's: tests/windows).
on_end() { RUN_ENDS+=("$1"); }
fail() {
    echo "FAIL${FAIL_WHERE:+ [$FAIL_WHERE]}: $*" >&2
    [ -z "${FAIL_SHOT:-}" ] || [ -z "${DISPLAY:-}" ] || import -window root "$FAIL_SHOT" || true
    if [ -s "${LOG:-}" ]; then
        echo "--- program output:" >&2
        cat "$LOG" >&2 || true
    fi
    if declare -F at_fail >/dev/null; then at_fail >&2 || true; fi
    if [ "${RUN_KEEPS_GOING:-0}" -eq 1 ]; then
        FAILURES=$((FAILURES + 1))
        return 1
    fi
    exit 1
}
end_run() {
    [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null || true
    if declare -F at_end >/dev/null; then at_end || true; fi
    local end
    for end in "${RUN_ENDS[@]}"; do "$end" || true; done
    [ -n "$A11Y_PID" ] && kill "$A11Y_PID" 2>/dev/null || true
    stop_xvfb
    rm -rf "$WORK"
}
