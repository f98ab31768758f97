#!/usr/bin/env bash
# The portable ZIP as a school uses it: unzipped to a folder that cannot be written (a USB stick
# locked, a network share), started from there under Wine with no administrator rights and no
# library from anywhere else, played (start screen, "Avvio", a roll and its move, "Esci" and
# Yes, status 0), and nothing written: not beside the program, not in the registry, not in the
# user's folders. The screenshots stay in <build>/schermate-wine/.
#   tests/windows/portatile_wine.sh BUILD_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

BUILD=$(realpath "$1")
SHOTS=$BUILD/schermate-wine
zip=$(ls "$BUILD"/trevalo-*-windows-x64.zip)
unset QT_QPA_PLATFORM
export LANG=it_IT.UTF-8

work=$(mktemp -d)
log=$work/log
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_wine
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    shot failure || true
    cat "$log" >&2 2>/dev/null || true
    exit 1
}

start_xvfb
start_wine
load_windows_geometry
stop_wine
mkdir "$work/chiavetta"
unzip -q "$zip" -d "$work/chiavetta"
(cd "$work/chiavetta" && find . -exec stat -c '%n %s %Y' {} + | LC_ALL=C sort) >"$work/folder.before"
prefix_state >"$work/prefix.before"

# The folder read-only for the game: a read-only mount of its own where this runs as the
# superuser (who may write anywhere else), the folder's write permission taken away otherwise.
game=$work/chiavetta/Trevalo/trevalo.exe
if [ "$(id -u)" -eq 0 ]; then
    mkdir "$work/sola-lettura"
    game=$work/sola-lettura/Trevalo/trevalo.exe
    unshare --mount --propagation private sh -c '
        mount --bind "$1" "$2" && mount -o remount,bind,ro "$2" && shift 2 && exec wine "$@"' \
        sh "$work/chiavetta" "$work/sola-lettura" "$game" >"$log" 2>&1 &
else
    chmod -R a-w "$work/chiavetta"
    wine "$game" >"$log" 2>&1 &
fi
pid=$!
echo "started $game"

start_screen_then_board portatile
roll_and_see
move_from_start
shot portatile-mossa
echo "rolled and moved"
exit_with_yes_shot "$pid" portatile
pid=
stop_wine

[ "$(id -u)" -eq 0 ] || chmod -R u+w "$work/chiavetta"
(cd "$work/chiavetta" && find . -exec stat -c '%n %s %Y' {} + | LC_ALL=C sort) >"$work/folder.after"
prefix_state >"$work/prefix.after"
written=$(state_changes "$work/folder.before" "$work/folder.after")
[ -z "$written" ] || fail "the game wrote in its folder:"$'\n'"$written"
written=$(state_changes "$work/prefix.before" "$work/prefix.after")
[ -z "$written" ] || fail "the game wrote in the registry or under C:"$'\n'"$written"
echo "nothing written: the folder, the registry and drive C: as they were"
echo "1 passed, 0 failed"
