#!/usr/bin/env bash
# Makes the Wine prefix in which the Windows build's tests run, once per build folder:
#   make_wine_prefix.sh PREFIX
# A fresh 64-bit Windows, with Arial (the game's font, which Windows has and Wine does not) in
# the Liberation Sans that Debian's desktop uses for it, and a font folder for the offscreen
# platform that holds that font alone.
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
wineserver -w

mkdir -p "$prefix/offscreen-fonts"
ln -s /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$prefix/offscreen-fonts/"
touch "$prefix/.ready"
echo "Wine prefix made: $prefix"
