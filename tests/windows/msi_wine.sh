#!/usr/bin/env bash
# The MSI as a school's IT installs it, under Wine: installed silently (msiexec /i ... /qn) into
# Program Files, with the game's two Start-menu entries and its entry among the installed
# programs (publisher, version, icon); the game started from its Start-menu entry and played
# (start screen, "Avvio", a roll and its move, "Esci" and Yes, status 0); the whiteboard entry
# starting it enlarged; a newer version installed over it replacing it; and the whole
# uninstalled silently (msiexec /x ... /qn), leaving nothing behind. The screenshots stay in
# <build>/schermate-wine/.
#   tests/windows/msi_wine.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"

begin_wine_run "$1"
msi=$(ls "$BUILD"/trevalo-*-windows-x64.msi)
version=$(basename "$msi" | sed 's/^trevalo-\(.*\)-windows-x64.msi$/\1/')
windows_path() { echo "Z:${1//\//\\}"; }
# A file of drive C: as Windows names it.
c_path() {
    local inside=${1#"$WINEPREFIX/drive_c/"}
    echo "C:\\${inside//\//\\}"
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The installed programs that are this game: their keys, one a line.
installed() {
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Trevalo$/ { print key }'
}
value_of() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }

# A run that failed halfway may have left the game installed: the prefix as it was before.
for product in $(installed); do
    wine msiexec /x "${product##*\\}" /qn || true
done
stop_wine
prefix_state >"$WORK/prefix.before"
start_wine

# Installed silently, for every user.
wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i ended with $?"
program_files=$WINEPREFIX/drive_c/Program\ Files/Trevalo
diff <(cd "$BUILD/Trevalo" && find . | LC_ALL=C sort) \
    <(cd "$program_files" && find . | LC_ALL=C sort) ||
    fail "Program Files\\Trevalo does not hold the portable folder's files"
cmp -s "$BUILD/Trevalo/trevalo.exe" "$program_files/trevalo.exe" || fail "another trevalo.exe"
echo "installed into Program Files\\Trevalo"

# The Start-menu entries: in the menu of every user (Wine's installer puts them in the menu of
# the user who installs: its own shortcoming, which real Windows has not).
menu=
for folder in "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs; do
    [ -f "$folder/Trevalo.lnk" ] && menu=$folder
done
[ -n "$menu" ] || fail "no Start-menu entry Trevalo"
[ -f "$menu/Trevalo (lavagna).lnk" ] || fail "no Start-menu entry for the whiteboard"
tr -d '\0' <"$menu/Trevalo (lavagna).lnk" | grep -q -- --lavagna ||
    fail "the whiteboard entry has no --lavagna"
echo "Start menu: Trevalo, Trevalo (lavagna)"

# Its entry among the installed programs.
key=$(installed)
[ "$(echo "$key" | grep -c .)" -eq 1 ] || fail "not one installed Trevalo: $key"
[ "$(value_of "$key" Publisher)" = Morvantelli ] || fail "publisher: $(value_of "$key" Publisher)"
[ "$(value_of "$key" DisplayVersion)" = "$version" ] || fail "version: $(value_of "$key" DisplayVersion)"
icon=$(wine reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *ProductIcon *REG_SZ *//p')
[ -n "$icon" ] && [ -f "$WINEPREFIX/drive_c/$(echo "${icon#C:\\}" | tr '\\' /)" ] ||
    fail "no icon for the installed programs' list: '$icon'"
echo "installed programs: Trevalo $version by Morvantelli, with its icon"

# The game from its Start-menu entry, as a pupil starts it.
start_entry() { wine start /wait "$(c_path "$menu/$1")"; }
start_entry Trevalo.lnk >"$LOG" 2>&1 &
PID=$!
start_screen_then_board msi
roll_and_see
move_from_start
exit_with_yes_shot msi
echo "played from the Start menu, ended with 0"

# The whiteboard entry: the start screen enlarged, so that "Avvio" covers the point half as far
# again from the corner as its own middle (at 100 % that point is the background).
start_entry 'Trevalo (lavagna).lnk' >"$LOG" 2>&1 &
PID=$!
wait_for "the enlarged start screen" has_windows 1
wait_for "its background" not_black "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}"
sleep 0.3
enlarged() {
    [ "$(pixel $((GEO[AVVIO_CX] * 3 / 2)) $((GEO[AVVIO_CY] * 3 / 2)))" != \
        "$(pixel "${GEO[SFONDO_X]}" "${GEO[SFONDO_Y]}")" ]
}
wait_for "Avvio enlarged" enlarged
shot msi-lavagna
stop_wine
wait "$PID" 2>/dev/null || true
PID=
echo "whiteboard entry: the start screen enlarged"
start_wine

# A newer version replaces this one: one Trevalo installed, the newer.
newer=$(echo "$version" | awk -F. '{ print $1 "." $2 "." $3 + 1 }')
(cd "$BUILD" && wixl --arch x64 -D Version="$newer" -D Portable=Trevalo \
    -D Icon=windows/trevalo.ico -o "$WORK/newer.msi" \
    "$here/../../packaging/windows/trevalo.wxs" 2>/dev/null) || fail "could not build $newer"
wine msiexec /i "$(windows_path "$WORK/newer.msi")" /qn || fail "msiexec /i (newer) ended with $?"
key=$(installed)
[ "$(echo "$key" | grep -c .)" -eq 1 ] || fail "after the newer version, installed: $key"
[ "$(value_of "$key" DisplayVersion)" = "$newer" ] || fail "not replaced by $newer"
echo "version $newer replaced $version"

# Uninstalled silently: nothing left, not a file, not a key.
wine msiexec /x "$(windows_path "$WORK/newer.msi")" /qn || fail "msiexec /x ended with $?"
stop_wine
prefix_state >"$WORK/prefix.after"
left=$(state_changes "$WORK/prefix.before" "$WORK/prefix.after")
[ -z "$left" ] || fail "left behind after uninstalling:"$'\n'"$left"
echo "uninstalled: the registry and drive C: as before the install"
echo "1 passed, 0 failed"
