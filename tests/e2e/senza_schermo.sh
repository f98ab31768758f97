#!/usr/bin/env bash
# The real program started where there is no graphical desktop, as from a terminal over SSH or
# from a timed job: no display in the environment, the X11 platform asked for by name, a display
# whose server is not there. Each must end with one line on the error output and status 1:
# no abort, no core file.
#   tests/e2e/senza_schermo.sh path/to/trevalo path/to/trevalo_seminato
set -euo pipefail

programs=("$(realpath "$1")" "$(realpath "$2")")
source "$(dirname "$0")/lib.sh"
begin_run
work=$WORK
cd "$work"
ulimit -c unlimited 2>/dev/null || true # where an abort would leave a core, it would be seen

# A display number that no server answers: the first free socket from :900 on.
free=900
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
    free=$((free + 1))
done

passed=0
failures=0
check() {
    local what=$1 program=$2 code lines
    shift 2
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" \
        "$program" 7 >out.log 2>err.log </dev/null
    code=$?
    set -e
    lines=$(wc -l <err.log)
    if [ "$code" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q 'graphical desktop' err.log &&
        ! ls core* >/dev/null 2>&1; then
        passed=$((passed + 1))
        echo "$what: $(cat err.log)"
    else
        failures=$((failures + 1))
        echo "FAIL [$what, ${program##*/}]: status $code, $lines lines on the error output$(
            ls core* >/dev/null 2>&1 && echo ', a core file')" >&2
        cat err.log >&2
    fi
    rm -f core* err.log out.log
}

chmod 700 "$work"
for program in "${programs[@]}"; do
    check "no display" "$program"
    check "xcb asked for, no display" "$program" QT_QPA_PLATFORM=xcb
    check "a display with no server" "$program" DISPLAY=":$free"
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
