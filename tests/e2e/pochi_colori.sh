#!/usr/bin/env bash
# The real program on screens of few colours, as thin clients and remote sessions may still
# offer: 8 bits a pixel (a palette) and 1 bit (black and white), with 16 bits beside them as
# the everyday case. On each the game either runs, and "Avvio" opens a board, or ends at once
# with one line on its error output and status 1: never a crash, never a window left black.
#   tests/e2e/pochi_colori.sh path/to/trevalo_seminato
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
begin_run --keep-going
work=$WORK
export XDG_RUNTIME_DIR=$work # Qt's own word about a missing one would muddle the error output
chmod 700 "$work"

skipped=0

# Whether this Xvfb can make a screen of that kind at all (Debian's refuses 1 bit a pixel).
xvfb_can_make() {
    local file=$work/probe x
    : >"$file"
    Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp 5>"$file" 2>/dev/null &
    x=$!
    for _ in $(seq 100); do
        [ -s "$file" ] && break
        kill -0 "$x" 2>/dev/null || break
        sleep 0.1
    done
    local made=1
    [ -s "$file" ] && made=0
    kill "$x" 2>/dev/null || true
    wait "$x" 2>/dev/null || true
    return "$made"
}

ended() { ! kill -0 "$PID" 2>/dev/null; }
started() { ended || { has_windows 1 && not_black 900 700; }; }

# One screen: SCREEN WANT, WANT being "runs" (the game must run there) or "either".
try_screen() {
    local screen=$1 want=$2 code lines
    if ! xvfb_can_make "$screen"; then
        echo "skip $screen: this Xvfb can't make such a screen"
        skipped=$((skipped + 1))
        return 0
    fi
    start_xvfb "$screen"
    "$exe" 7 >"$LOG" 2>&1 &
    PID=$!
    # Twenty seconds for the start screen or the end: a sanitizer build on a busy machine.
    for _ in $(seq 200); do
        started && break
        sleep 0.1
    done
    if ended; then
        set +e
        wait "$PID"
        code=$?
        set -e
        PID=
        [ "$want" = either ] || { fail "ended with status $code where it should run"; return 1; }
        [ "$code" -eq 1 ] || { fail "ended with status $code, not 1"; return 1; }
        lines=$(wc -l <"$LOG")
        [ "$lines" -eq 1 ] || { fail "$lines lines on the error output, not one"; return 1; }
        echo "$screen: ends with status 1: $(cat "$LOG")"
    else
        started || { fail "neither a painted start screen nor an end"; return 1; }
        open_board || return 1
        echo "$screen: runs, and Avvio opens a board (menu bar $MENU px)"
        kill "$PID"
        wait "$PID" 2>/dev/null || true
        PID=
    fi
    stop_xvfb
}

for row in "1024x768x16 runs" "1024x768x8 either" "1024x768x1 either"; do
    read -r screen want <<<"$row"
    FAIL_WHERE=$screen
    try_screen "$screen" "$want" || { [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null; PID=; stop_xvfb; }
done

echo "$((3 - FAILURES - skipped)) passed, $FAILURES failed, $skipped skipped"
[ "$FAILURES" -eq 0 ]
