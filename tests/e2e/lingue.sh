#!/usr/bin/env bash
# The real program on desktops in other languages: German, and Arabic, written right to left.
# The game is Italian throughout and laid out left to right on every desktop: the board with
# its menu bar and the exit question with its "Sì" and "No" must be, pixel for pixel, what they
# are on an Italian desktop. The screenshots stay in the given folder, to be looked at.
#   tests/e2e/lingue.sh path/to/trevalo_seminato SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
begin_run --shots "$2"
shots=$SHOTS

start_xvfb
load_geometry "$exe"
for lang in it_IT de_DE ar_EG; do
    env LANG="$lang.UTF-8" LANGUAGE= LC_ALL= LC_MESSAGES= "$exe" 1216 >"$LOG" 2>&1 &
    PID=$!
    open_board
    sleep 0.3 # the whole board painted
    import -window root "$shots/$lang-tavola.png"
    click_menu ESCI
    wait_for "the exit question on a $lang desktop" has_windows 2
    wait_for "the exit question to take the keyboard" box_has_keyboard
    sleep 0.3
    import -window root "$shots/$lang-esci.png"
    xdotool key Return
    ends_with_zero "$PID" "on a $lang desktop"
    PID=
    if [ "$lang" != it_IT ]; then
        for screen in tavola esci; do
            cmp -s <(convert "$shots/it_IT-$screen.png" rgb:-) \
                <(convert "$shots/$lang-$screen.png" rgb:-) ||
                fail "on a $lang desktop the $screen screen is not the Italian one ($shots)"
        done
    fi
    echo "$lang: the board and the exit question as on an Italian desktop"
done
echo "1 passed, 0 failed"
