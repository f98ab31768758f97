#!/usr/bin/env bash
# The Windows program file as Explorer and the task bar show it: a program of the desktop (no
# console window beside it), with the die as its icon at every size from 16 to 256 pixels, its
# version, maker and name in its properties, and its manifest.
#   tests/windows/eseguibile.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
exe=$(realpath "$1")/Trevalo/trevalo.exe
version=$(basename "$(ls "$(dirname "$exe")"/../trevalo-*-windows-x64.zip)" |
    sed 's/^trevalo-\(.*\)-windows-x64.zip$/\1/')

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a program of the desktop"
# The resource types: icons (3), the icon group (14), the version (16), the manifest (24).
for type in 0x000003 0x00000e 0x000010 0x000018; do
    grep -q "^0[0-9a-f]*   Entry: ID: $type," <<<"$headers" || fail "no resource of type $type"
done
icons=$(awk '/Entry: ID: 0x000003,/ { on = 1; next } on && /Name Table/ { print $NF; exit }' \
    <<<"$headers")
[ "$icons" = 7 ] || fail "$icons pictures in the icon, not 7 (16 to 256 pixels)"
texts=$(strings -el "$exe")
for text in Morvantelli Trevalo trevalo.exe "$version" asInvoker; do
    grep -qx -- "$text" <<<"$texts" || grep -q -- "$text" <<<"$(strings "$exe")" ||
        fail "the program's properties do not say $text"
done
echo "a desktop program, its icon of 7 sizes, version $version by Morvantelli, its manifest"
echo "1 passed, 0 failed"
