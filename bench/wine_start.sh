#!/usr/bin/env bash
# The Windows game's start-up under Wine, beside a bare Qt window cross-built the same way
# (bench/minimal.cpp, against the same Qt and runtime), each from a copy of the portable folder,
# on the benchmark's X display: the same probe, timings and table as the Linux game's. Then the
# sizes of the ZIP and the MSI.
#   bench/wine_start.sh PROBE GEOMETRY_TOOL WINDOWS_BUILD RUNS
set -euo pipefail
probe=$1 geometry=$2 build=$(realpath "$3") runs=$4

work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$build/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
bash "$(dirname "$0")/../tests/windows/make_wine_prefix.sh" "$WINEPREFIX" >/dev/null
cp -r "$build/Trevalo" "$work/"
cp "$build/trevalo_minimal.exe" "$work/Trevalo/"
# The probe starts programs by their path, and finds where the game's controls are from
# trevalo_geometria beside the game (the layout is the same on both systems).
printf '#!/bin/sh\nexec wine %q\n' "$work/Trevalo/trevalo.exe" >"$work/trevalo"
printf '#!/bin/sh\nexec wine %q\n' "$work/Trevalo/trevalo_minimal.exe" >"$work/trevalo_minimal"
ln -s "$(realpath "$geometry")" "$work/trevalo_geometria"
chmod +x "$work/trevalo" "$work/trevalo_minimal"
# One Wine server for every run, started before them, as a Windows desktop is there before the
# game.
wineserver -k 2>/dev/null || true
wineserver -p
wine cmd /c exit 0 # its desktop and services up
"$probe" "$work/trevalo" "$work/trevalo_minimal" "$runs" | tee "$work/table"
# The guard rail that holds on Linux: the game's start-up at most 1.15 times the bare window's.
awk '/^start screen painted/ {
        printf "\nWindows start-up against the bare window: %.2f (guard rail <= 1.15: %s)\n",
               $(NF - 3), ($(NF - 3) <= 1.15 ? "met" : "MISSED") }' "$work/table"
echo
for f in "$build"/trevalo-*-windows-x64.zip "$build"/trevalo-*-windows-x64.msi; do
    echo "$(basename "$f"): $(du -k "$f" | cut -f1) KiB"
done
