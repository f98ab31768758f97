# Helpers for the runs of the Windows game under Wine in a real X server, sourced by the scripts
# beside it after tests/e2e/lib.sh, whose waits, pixels and clicks they use.
#   BUILD: the Windows build folder (its under_wine, its programs, its Wine prefix)
#   SHOTS: where the screenshots of the run are kept, to be looked at
#   WORK:  a folder of the run's own, removed at its end; LOG: the game's output there
#   PID:   the game's process while it runs

# The start of every run: the folders above, an Italian Windows (whose Qt buttons say "Sì"), a
# real window on a private X server, a Wine session of its own, and where things are on the
# game's screens; the rest is the start that every run shares (begin_run, tests/e2e/lib.sh).
# Whatever happens, the run's end stops the game (PID), runs at_end where the script defines
# one, stops Wine and the X server and removes WORK; fail keeps a screenshot of the screen.
begin_wine_run() {
    BUILD=$(realpath "$1")
    SHOTS=$BUILD/schermate-wine
    mkdir -p "$SHOTS"
    begin_run
    on_end stop_wine
    FAIL_SHOT=$SHOTS/failure.png
    export LANG=it_IT.UTF-8
    start_xvfb
    start_wine
    load_windows_geometry
}

# A Wine session of the run's own: the build's prefix, its server started afresh on this
# display (the server of an earlier run may know no display, and the desktop it made with it).
start_wine() {
    export WINEPREFIX=$BUILD/wine WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver -k 2>/dev/null || true
    wineserver -w
    mkdir -p "$SHOTS"
}
stop_wine() {
    wineserver -k 2>/dev/null || true
}

# A Windows program of the build, under Wine: under_wine finds Qt's and mingw's libraries.
under_wine() { "$BUILD/under_wine" "$@"; }

# Where things are on the game's screens, from the Windows build's own trevalo_geometria.
load_windows_geometry() {
    QT_QPA_PLATFORM=offscreen read_geometry under_wine "$BUILD/trevalo_geometria.exe"
}

shot() { import -window root "$SHOTS/$1.png"; }

# Waits for the start screen, keeps its picture, presses "Avvio" and waits for the board; sets
# MENU to the height of its menu bar.
start_screen_then_board() {
    local name=$1
    wait_for "the start screen" has_windows 1
    wait_for "the start screen's background" not_black "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}"
    sleep 0.3 # the whole screen painted, not only its background
    shot "$name-avvio"
    click "${GEO[AVVIO_CX]}" "${GEO[AVVIO_CY]}"
    wait_for "a board after Avvio" board_measured
    shot "$name-tavola"
}

# "Lancia i dadi", and the roll on the screen: the dice, blank since the last move, show the
# sign and the number. (The middle of the sign die, which the Linux runs watch, may fall beside
# the thin "-" in Windows's rendering of the font.)
dice_digest() {
    area_digest "${GEO[DADO_SEGNO_W]}" "${GEO[DADO_SEGNO_H]}" "${GEO[DADO_SEGNO_X]}" \
        $((${GEO[DADO_SEGNO_Y]} + MENU))
    area_digest "${GEO[DADO_NUMERO_W]}" "${GEO[DADO_NUMERO_H]}" "${GEO[DADO_NUMERO_X]}" \
        $((${GEO[DADO_NUMERO_Y]} + MENU))
}
dice_changed_from() { [ "$(dice_digest)" != "$1" ]; }
roll_and_see() {
    local before
    before=$(dice_digest)
    click_board LANCIO
    wait_for "the roll on the dice" dice_changed_from "$before"
}

# The number of tokens shown in the start box.
tokens_at_start() {
    local n=0
    is_colour "${GEO[PEDINA_ROSSA_CX]}" $((${GEO[PEDINA_ROSSA_CY]} + MENU)) FF0000 && n=$((n + 1))
    is_colour "${GEO[PEDINA_VERDE_CX]}" $((${GEO[PEDINA_VERDE_CY]} + MENU)) 00C000 && n=$((n + 1))
    echo "$n"
}
more_tokens_at_start() { [ "$(tokens_at_start)" -gt "$1" ]; }

# A square in a player's colour.
square_taken() {
    local c
    c=$(pixel "${GEO[CASELLA_${1}_FACCIA_X]}" $((${GEO[CASELLA_${1}_FACCIA_Y]} + MENU)))
    [ "$c" = FF0000 ] || [ "$c" = 00C000 ]
}

# "Esci", the question kept in a picture, Enter for Yes: the game ends with status 0.
exit_with_yes_shot() {
    local name=$1
    click_menu ESCI
    wait_for "the exit question" has_windows 2
    wait_for "the exit question to take the keyboard" box_has_keyboard
    shot "$name-esci"
    xdotool key Return
    ends_with_zero "$PID" "after Esci and Yes"
    PID=
}

# What the Wine prefix holds, to tell what a run wrote: its registry with the times Wine stamps
# on the keys it keeps itself (fonts, display) left out, and the files of drive C:. Read once the
# Wine server has written the registry out (stop_wine, wineserver -w).
# Two keys are the system's own, which it writes whatever program runs: the display adapter's,
# where Wine writes the driver's date at every start, and the audio endpoints', which Wine's
# audio service updates when a sound first plays.
prefix_state() {
    sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' "$WINEPREFIX/system.reg" \
        "$WINEPREFIX/user.reg" "$WINEPREFIX/userdef.reg" |
        awk '/^\[/ { k = tolower($0)
                    wines = k ~ /^\[system\\\\currentcontrolset\\\\control\\\\class\\\\\{4d36e968-/ ||
                            k ~ /\\\\mmdevices\\\\audio\\\\/ }
             !wines'
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)
}
# What changed between two states: the lines that one has and the other has not.
state_changes() { diff "$1" "$2" | grep '^[<>]' || true; }
