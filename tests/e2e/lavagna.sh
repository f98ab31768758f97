#!/usr/bin/env bash
# The whiteboard mode of the real program, in a real X server at 1920 x 1080 and at 1024 x 768.
# "--help" answers without a display and an unknown option ends the program with 2 and a line
# that names it. At each size the default start keeps the design positions (the board at the
# top left, as the other runs find it); with --lavagna the start screen, the board, its menu bar
# and the message boxes are enlarged by one factor, the board's design area fills the screen as
# far as it fits, the window is exactly the screen and every pixel of it is the game's, a click
# on an enlarged square moves a token, and a click on "Esci", then on Yes, ends the program
# with 0.
#   tests/e2e/lavagna.sh path/to/trevalo [folder for the screenshots]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
shots=${2:-}
begin_run
unset QT_SCALE_FACTOR # a real window on the X server, at the game's own scale
[ -n "$shots" ] && mkdir -p "$shots" && FAIL_SHOT=$shots/fallito.png
log=$LOG

shot() {
    if [ -n "$shots" ]; then import -window root "$shots/lavagna-$size-$1.png"; fi
}

# A logical position of the design (x or y, an arithmetic expression) on the enlarged screen.
at() { awk "BEGIN { printf \"%d\", ($1) * $F + 0.5 }"; }

# The geometry of the program's second window, a message box: sets BOX_X BOX_Y BOX_W BOX_H.
box_geometry() {
    local w
    w=$(xdotool search --onlyvisible --name '^Trevalo$' | tail -n 1)
    eval "$(xdotool getwindowgeometry --shell "$w" |
        sed -n 's/^X=/BOX_X=/p; s/^Y=/BOX_Y=/p; s/^WIDTH=/BOX_W=/p; s/^HEIGHT=/BOX_H=/p')"
}

# The size of the program's one window, as WIDTHxHEIGHT.
window_size() {
    local w
    w=$(xdotool search --onlyvisible --name '^Trevalo$' | head -n 1)
    xdotool getwindowgeometry --shell "$w" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }'
}

# The screen's last column and row are the game's: a logical screen rounded down by Qt would
# leave them unpainted, black on this server.
every_pixel_painted() {
    local p
    for p in "$((W - 1)) $((H - 1))" "$((W - 1)) 0" "0 $((H - 1))" "$((W - 1)) $((H / 2))" \
        "$((W / 2)) $((H - 1))"; do
        # shellcheck disable=SC2086
        not_black $p || fail "pixel $p is not painted"
    done
}


# --- the command line
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --help) || fail "--help without a display: status $?"
grep -q -- '--lavagna' <<<"$out" || fail "--help does not name --lavagna: $out"
echo "--help answers without a display"

start_xvfb 1024x768x24
code=0
"$exe" --lavgna >"$log" 2>&1 || code=$?
[ "$code" -eq 2 ] || fail "an unknown option ended with $code, not 2"
[ "$(grep -c -- '--lavgna' "$log")" -eq 1 ] || fail "no one line naming the unknown option"
has_windows 0 || fail "a window opened for an unknown option"
stop_xvfb
echo "an unknown option: $(grep -- '--lavgna' "$log")"

for size in 1920x1080 1024x768; do
    FAIL_WHERE=$size
    W=${size%x*}
    H=${size#*x}
    start_xvfb "${size}x24"

    # --- the default start: the board where the design puts it; the information box's size
    "$exe" >"$log" 2>&1 &
    PID=$!
    open_board
    click_menu INFORMAZIONI
    wait_for "the information message" has_windows 2
    box_geometry
    box1_w=$BOX_W
    box1_h=$BOX_H
    xdotool key Return
    wait_for "the information message to close" has_windows 1
    click_menu ESCI
    wait_for "the exit question" has_windows 2
    xdotool key Return
    ends_with_zero "$PID" "after Esci and Yes"
    PID=
    echo "$size default: the board at the design positions, menu bar $MENU px, box ${box1_w}x$box1_h"

    # The largest factor at which the design area (menu bar included) fits: the program's own
    # comes at most 1 % below it, so that the screen's last pixels are covered.
    F=$(awk -v w="$W" -v h="$H" -v m="$MENU" \
        'BEGIN { a = w / 638; b = h / (459 + m); printf "%.6f", a < b ? a : b }')

    # --- the whiteboard mode
    "$exe" --lavagna >"$log" 2>&1 &
    PID=$!
    wait_for "the start screen" has_windows 1
    wait_for "the start screen's background" not_black $((W - 3)) $((H - 3))
    sleep 0.3
    shot avvio
    every_pixel_painted
    # The window is the screen: Qt rounds the screen's size to whole logical pixels and the
    # window's back to whole pixels, and at the wrong factor the round trip comes out a pixel
    # wider or taller than the screen.
    window=$(window_size)
    [ "$window" = "$size" ] || fail "the window is $window on a screen of $size"
    # "Avvio", where only the enlarged start screen has it.
    click "$(at "${GEO[AVVIO_CX]}")" "$(at "${GEO[AVVIO_CY]}")"

    # The board: its start box white from the top of the client area, below the enlarged menu.
    big_menu=
    column=$((GEO[PARTENZA_X] + (GEO[PEDINA_ROSSA_X] - GEO[PARTENZA_X]) / 2))
    for _ in $(seq 100); do
        for y in $(seq "$(at "${GEO[PARTENZA_Y]}")" "$(at $((MENU + GEO[PARTENZA_Y] + 4)))"); do
            if [ "$(pixel "$(at "$column")" "$y")" = FFFFFF ]; then
                big_menu=$((y - $(at "${GEO[PARTENZA_Y]}")))
                break
            fi
        done
        [ -n "$big_menu" ] && break
        sleep 0.1
    done
    [ -n "$big_menu" ] || fail "no board after the enlarged Avvio"
    sleep 0.3
    awk -v b="$big_menu" -v m="$MENU" -v f="$F" 'BEGIN { exit !(b >= m * f * 0.98 - 2 && b <= m * f + 2) }' ||
        fail "menu bar of $big_menu px, not $MENU x $F"
    # The start box, on the row above the tokens.
    row=$(at "$MENU + ${GEO[PARTENZA_Y]} + 4")
    import -window root -crop "${W}x1+0+$row" -depth 8 txt:- 2>/dev/null >"$log.row"
    read -r left right < <(awk -F'[,:]' '/#FFFFFF/ { if (l == "") l = $1; r = $1 } END { print l, r }' "$log.row")
    width=$((right - left + 1))
    awk -v l="$left" -v w="$width" -v f="$F" \
        -v x="${GEO[PARTENZA_X]}" -v bw="${GEO[PARTENZA_W]}" \
        'BEGIN { exit !(l >= x * f * 0.99 - 2 && l <= x * f + 2 && w >= bw * f * 0.99 - 2 && w <= bw * f + 2) }' ||
        fail "start box from x = $left, $width px wide: not ${GEO[PARTENZA_X]} and ${GEO[PARTENZA_W]} times $F"
    # The design area fills the screen as far as it fits: the side that decides is covered to
    # within 1 % (the start box's own size gives the factor), and every pixel is the game's.
    awk -v w="$width" -v m="$MENU" -v W="$W" -v H="$H" -v bw="${GEO[PARTENZA_W]}" \
        'BEGIN { f = w / bw; exit !(638 * f >= 0.98 * W || (459 + m) * f >= 0.98 * H) }' ||
        fail "the design area does not fill the screen (start box $width px wide)"
    every_pixel_painted

    # A roll, then a click on each enlarged square that the roll can reach: one takes the token.
    click "$(at "${GEO[LANCIO_CX]}")" "$(at "$MENU + ${GEO[LANCIO_CY]}")"
    wait_for "the roll" is_colour "$(at "${GEO[DADO_SEGNO_CX]}")" "$(at "$MENU + ${GEO[DADO_SEGNO_CY]}")" 000000
    for i in 1 2 3 4 5; do
        click "$(at "${GEO[CASELLA_${i}_CX]}")" "$(at "$MENU + ${GEO[CASELLA_${i}_CY]}")"
    done
    coloured=0
    for i in 1 2 3 4 5; do
        c=$(pixel "$(at "${GEO[CASELLA_${i}_FACCIA_X]}")" "$(at "$MENU + ${GEO[CASELLA_${i}_FACCIA_Y]}")")
        if [ "$c" = FF0000 ] || [ "$c" = 00C000 ]; then coloured=$((coloured + 1)); fi
    done
    [ "$coloured" -eq 1 ] || fail "$coloured coloured squares after the move, not 1"
    shot tavola
    echo "$size --lavagna: window $window, factor about $F, menu bar $big_menu px, start box ${width} px, a token moved"

    # "Informazioni": the same box, enlarged by the same factor.
    click "$(at "${GEO[MENU_INFORMAZIONI_CX]}")" "$(at "$MENU / 2")"
    wait_for "the information message" has_windows 2
    sleep 0.3
    box_geometry
    awk -v w="$BOX_W" -v h="$BOX_H" -v w1="$box1_w" -v h1="$box1_h" -v f="$F" \
        'BEGIN { exit !(w >= w1 * f * 0.97 - 2 && w <= w1 * f + 2 && h >= h1 * f * 0.97 - 2 && h <= h1 * f + 2) }' ||
        fail "information box ${BOX_W}x$BOX_H, not ${box1_w}x$box1_h times $F"
    info="${BOX_W}x$BOX_H"
    shot informazioni
    xdotool key Return
    wait_for "the information message to close" has_windows 1

    # "Esci", then a click on Yes: 104 and 60 logical pixels into the question's box.
    click "$(at "${GEO[MENU_ESCI_CX]}")" "$(at "$MENU / 2")"
    wait_for "the exit question" has_windows 2
    sleep 0.3
    box_geometry
    shot esci
    click $((BOX_X + $(at 104))) $((BOX_Y + $(at 60)))
    ends_with_zero "$PID" "after Esci and Yes"
    PID=
    echo "$size --lavagna: information box $info; Esci, Yes: ended with 0"
    stop_xvfb
done
rm -f "$log.row"
echo "1 passed, 0 failed"
