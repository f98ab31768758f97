#!/usr/bin/env bash
# The portable ZIP as a school uses it: unzipped to a folder that cannot be written (a USB stick
# locked, a network share), started from there under Wine with no administrator rights and no
# library from anywhere else, played on a German Windows (start screen, "Avvio", a roll and its
# move, "Esci" and "Sì", status 0), and nothing written: not beside the program, not in the
# registry, not in the user's folders. The screenshots stay in <build>/schermate-wine/.
#   tests/windows/portatile_wine.sh BUILD_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

begin_wine_run "$1"
export LANG=de_DE.UTF-8 # a German Windows: the game's boxes say "Sì" and "No" all the same
zip=$(ls "$BUILD"/trevalo-*-windows-x64.zip)
stop_wine
mkdir "$WORK/chiavetta"
unzip -q "$zip" -d "$WORK/chiavetta"
(cd "$WORK/chiavetta" && find . -exec stat -c '%n %s %Y' {} + | LC_ALL=C sort) >"$WORK/folder.before"
prefix_state >"$WORK/prefix.before"

# The folder read-only for the game: a read-only mount of its own where this runs as the
# superuser (who may write anywhere else), the folder's write permission taken away otherwise.
game=$WORK/chiavetta/Trevalo/trevalo.exe
if [ "$(id -u)" -eq 0 ]; then
    mkdir "$WORK/sola-lettura"
    game=$WORK/sola-lettura/Trevalo/trevalo.exe
    unshare --mount --propagation private sh -c '
        mount --bind "$1" "$2" && mount -o remount,bind,ro "$2" && shift 2 && exec wine "$@"' \
        sh "$WORK/chiavetta" "$WORK/sola-lettura" "$game" >"$LOG" 2>&1 &
else
    chmod -R a-w "$WORK/chiavetta"
    wine "$game" >"$LOG" 2>&1 &
fi
PID=$!
echo "started $game"

start_screen_then_board portatile
roll_and_see
move_from_start
shot portatile-mossa
echo "rolled and moved"
exit_with_yes_shot portatile
stop_wine

[ "$(id -u)" -eq 0 ] || chmod -R u+w "$WORK/chiavetta"
(cd "$WORK/chiavetta" && find . -exec stat -c '%n %s %Y' {} + | LC_ALL=C sort) >"$WORK/folder.after"
prefix_state >"$WORK/prefix.after"
written=$(state_changes "$WORK/folder.before" "$WORK/folder.after")
[ -z "$written" ] || fail "the game wrote in its folder:"$'\n'"$written"
written=$(state_changes "$WORK/prefix.before" "$WORK/prefix.after")
[ -z "$written" ] || fail "the game wrote in the registry or under C:"$'\n'"$written"
echo "nothing written: the folder, the registry and drive C: as they were"
echo "1 passed, 0 failed"
