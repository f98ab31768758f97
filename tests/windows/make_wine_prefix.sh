#!/usr/bin/env bash
# Makes the Wine prefix in which the Windows build's tests run, once per build folder:
#   make_wine_prefix.sh PREFIX
# A fresh 64-bit Windows, with Arial (the game's font, which Windows has and Wine does not) in
# the Liberation Sans that Debian's desktop uses for it, and a font folder for the offscreen
# platform that holds that font alone. Like a real Windows it has the Windows Installer's own
# keys and folder from the start (Wine makes them at its first install, and keeps them after
# the uninstall), so that what an install leaves behind is the installed program's alone.
set -euo pipefail
prefix=$1
if [ -f "$prefix/.ready" ]; then
    echo "Wine prefix ready: $prefix"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

wine wineboot --init
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial Bold' /t REG_SZ \
    /d 'Liberation Sans Bold' /f
for key in 'HKLM\Software\Classes\Installer\Features' \
    'HKLM\Software\Classes\Installer\Products' \
    'HKLM\Software\Classes\Installer\UpgradeCodes' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UpgradeCodes' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Products'; do
    wine reg add "$key" /f >/dev/null
done
mkdir -p "$prefix/drive_c/windows/Installer"
wineserver -w

mkdir -p "$prefix/offscreen-fonts"
ln -s /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$prefix/offscreen-fonts/"
touch "$prefix/.ready"
echo "Wine prefix made: $prefix"
