# Helpers for the runs of the real program on a Wayland compositor: a private headless weston
# (pixman renderer, no seat: no pointer, no keyboard) and its screenshots. Sourced by the
# scripts beside it, like lib.sh for the X server. They need weston and imagemagick.

# Starts weston on a private runtime folder and exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
# --debug lets weston-screenshooter take pictures; --idle-time=0 keeps the screen from locking.
start_weston() {
    local size=${1:-1024x768}
    WESTON_DIR=$(mktemp -d)
    chmod 700 "$WESTON_DIR"
    export XDG_RUNTIME_DIR=$WESTON_DIR WAYLAND_DISPLAY=wayland-trevalo
    unset DISPLAY # nothing may reach an X server by mistake
    weston --backend=headless-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
        --log="$WESTON_DIR/weston.log" 2>/dev/null &
    WESTON_PID=$!
    local end=$((SECONDS + ${TREVALO_E2E_DEADLINE:-60}))
    while [ $SECONDS -lt $end ]; do
        # The compositor is up once a picture of its screen can be taken.
        screenshot "$WESTON_DIR/first.png" 2>/dev/null && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: weston did not start" >&2
    cat "$WESTON_DIR/weston.log" >&2 2>/dev/null
    exit 1
}

stop_weston() {
    [ -n "${WESTON_PID:-}" ] && { kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; } || true
    [ -n "${WESTON_DIR:-}" ] && rm -rf "$WESTON_DIR"
    WESTON_PID=
}

# A picture of the compositor's whole screen, as the user would see it, into FILE (PNG).
# weston-screenshooter names its picture by the time and writes it where it runs.
screenshot() {
    local dir
    dir=$(mktemp -d "$WESTON_DIR/shot.XXXXXX")
    if (cd "$dir" && timeout 20 weston-screenshooter >/dev/null 2>&1) && mv "$dir"/*.png "$1"; then
        rm -rf "$dir"
        return 0
    fi
    rm -rf "$dir"
    return 1
}

# The colour of one pixel of a picture, as RRGGBB: FILE X Y.
shot_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# The smallest rectangle around the solid patches of one colour in an area of a picture, as
# "X Y W H" in the picture's coordinates; fails where there is none. A patch is solid where a
# 9 x 9 square fits in it: lines and bevels of that colour do not count.
#   shot_solid_box FILE RRGGBB AREA-X AREA-Y AREA-W AREA-H
shot_solid_box() {
    local box
    box=$(convert "$1" -crop "$5x$6+$3+$4" +repage -alpha off -fill black +opaque "#$2" \
        -fill white -opaque "#$2" -morphology Open Square:4 -format '%@' info: 2>/dev/null) ||
        return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -gt 0 ] || return 1
    echo "$((BASH_REMATCH[3] + $3)) $((BASH_REMATCH[4] + $4)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Takes pictures until the condition holds for one of them, for up to TREVALO_E2E_DEADLINE
# seconds (60 unless told): WHAT FILE COMMAND ARGS... The command is given FILE as its last
# argument; the picture that satisfied it stays in FILE. Fails with the script's own fail.
wait_for_shot() {
    local what=$1 file=$2
    shift 2
    local end=$((SECONDS + ${TREVALO_E2E_DEADLINE:-60}))
    while [ $SECONDS -lt $end ]; do
        if screenshot "$file" && "$@" "$file"; then
            return 0
        fi
        sleep 0.1
    done
    fail "timed out waiting for $what (last picture: $file)"
}
