#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what it declares and holds: its control
# fields and dependencies, the program with its sounds, the launcher link, the desktop entry,
# the metainfo, the icons, the manual pages, the copyright and the changelog; Debian's lintian
# and the pedantic AppStream check must find nothing, the desktop entry must pass its validator,
# the manual pages must render without a warning, and every library of the packaged program
# must be found.
#
# Usage: test_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$build/packaging-test/package
id=org.example.trevalo

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/trevalo_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    ls -l "$work" >&2
    echo "FAIL: expected one trevalo_*.deb in $work" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"

# --- control fields
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trevalo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "Morvantelli <trevalo@example.org>" ] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Description)" ] || fail "no Description"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

# Each dependency as a bare package name, one a line.
depends=$(field Depends | tr ',' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//')
# libc6 and libstdc++6 come only from dpkg-shlibdeps: they show that it ran.
# No maintainer scripts: the private sound library needs no ldconfig.
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 \
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
    grep -qx "$p" <<<"$depends" || fail "Depends lacks $p (Depends: $(field Depends))"
done
# Every dependency must name a real package: the build machine has them all installed.
while read -r p; do
    [ -z "$p" ] && continue
    [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" = "ii " ] ||
        fail "dependency '$p' is not an installed package"
done <<<"$(sed -E 's/ *\|.*//' <<<"$depends")"

# --- files
dpkg-deb -c "$deb" >"$work/contents.txt"
has() {
    # has TYPE PATH: TYPE is the first letter of the mode column ('-' file, 'l' link)
    awk -v t="$1" -v p="./usr/$2" '$6 == p && substr($1, 1, 1) == t { found = 1 } END { exit !found }' \
        "$work/contents.txt" || fail "package lacks ./usr/$2"
}
has - lib/trevalo/trevalo
has - lib/trevalo/suoni/dado.wav
has - lib/trevalo/suoni/vinto.wav
has - lib/trevalo/libtrevalo_suono.so
has - lib/trevalo/immagini-dense.rcc
has l games/trevalo
has - share/applications/$id.desktop
has - share/metainfo/$id.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    has - "share/icons/hicolor/${size}x$size/apps/$id.png"
done
has - share/icons/hicolor/scalable/apps/$id.svg
has - share/man/man6/trevalo.6.gz
has - share/man/it/man6/trevalo.6.gz
has - share/doc/trevalo/copyright
has - share/doc/trevalo/changelog.gz
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ -e "$work/control/$script" ] && fail "the package has a $script script"
done
grep -q -- '-rwxr-xr-x .* \./usr/lib/trevalo/trevalo$' "$work/contents.txt" ||
    fail "the program is not executable by everyone"
grep -qF './usr/games/trevalo -> ../lib/trevalo/trevalo' "$work/contents.txt" ||
    fail "the launcher is not a relative link to ../lib/trevalo/trevalo"
allowed='^\./(usr/((lib|games|share|share/icons|share/doc|share/man)/|lib/trevalo(/.*)?|games/trevalo|share/(applications|metainfo|icons/hicolor|doc/trevalo|man/(it/)?man6)(/.*)?|share/man/it/)?)?$'
if awk '{ print $6 }' "$work/contents.txt" | grep -vE "$allowed" >&2; then
    fail "package holds files outside the game's own places"
fi

# --- what is inside
root=$work/root
dpkg-deb -x "$deb" "$root"

desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli --pedantic rejects $id.metainfo.xml"; }
grep -qF -- "<release version=\"$(field Version)\"" "$metainfo" ||
    fail "the metainfo has no release $(field Version)"

# Debian's own checker finds nothing to say (it only asks not to be run as root).
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1; then
    cat "$work/lintian.txt" >&2
    fail "lintian"
fi
if grep -E '^[EW]: ' "$work/lintian.txt" >&2; then
    fail "lintian found errors or warnings"
fi

# The manual pages render without a warning, each in its own language: the English one where
# man looks first, the Italian one where an Italian desktop finds it.
for entry in "man/man6:NAME:SYNOPSIS:HOW TO PLAY" "man/it/man6:NOME:SINTASSI:COME SI GIOCA"; do
    IFS=: read -r folder sections <<<"$entry"
    page=$root/usr/share/$folder/trevalo.6.gz
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings" >&2; fail "man warns about $folder/trevalo.6"; }
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    grep -q 'trevalo' <<<"$rendered" || fail "$page renders nothing"
    IFS=: read -ra headings <<<"$sections"
    for heading in "${headings[@]}"; do
        grep -qx "$heading" <<<"$rendered" || fail "$folder/trevalo.6 has no section $heading"
    done
done

# The whole desktop entry, group by group, key by key: a key missing, one more, or one with
# another value (a terminal opened beside the game, another program started) is a fault.
key_in() { sed -n "/^\[$1\]\$/,/^\[/ s/^$2=//p" "$desktop"; }
entry() { key_in "Desktop Entry" "$1"; }
expected_entry=$(cat <<ENTRY
[Desktop Entry]
Actions=lavagna;
Categories=Education;Game;KidsGame;
Comment=Race two tokens along a path of pictures by adding and subtracting small numbers
Comment[it]=Due pedine in gara lungo un percorso di figure, contando con addizioni e sottrazioni
Exec=/usr/games/trevalo
GenericName=Addition and subtraction race
GenericName[it]=Gara di addizioni e sottrazioni
Icon=$id
Keywords=maths;arithmetic;addition;subtraction;dice;children;school;whiteboard;
Keywords[it]=matematica;aritmetica;addizioni;sottrazioni;dadi;bambini;scuola;lavagna;
Name=Trevalo
Name[it]=Trevalo
StartupNotify=true
StartupWMClass=trevalo
Terminal=false
Type=Application
[Desktop Action lavagna]
Exec=/usr/games/trevalo --lavagna
Name=Whiteboard
Name[it]=Lavagna
ENTRY
)
# Each group's keys sorted, comments and blank lines left out.
sorted_entry() {
    awk 'BEGIN { sort = "LC_ALL=C sort" }
         /^\[/ { close(sort); print; fflush(); next }
         /^[^#]/ && NF { print | sort }
         END { close(sort) }' "$@"
}
if ! diff <(sorted_entry <<<"$expected_entry") <(sorted_entry "$desktop") >"$work/entry.diff"; then
    cat "$work/entry.diff" >&2
    fail "the desktop entry is not the one the game needs (< needed, > installed)"
fi
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -qF "<binary>$(basename "$(entry Exec)")</binary>" "$metainfo" ||
    fail "metainfo does not provide the Exec binary"

# Each PNG icon must really have the size of the folder it is installed in.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "${w}x$h" = "$folder" ] || fail "icon in $folder is ${w}x$h"
done

# Every library the packaged program and its sound library need is found.
for binary in trevalo libtrevalo_suono.so; do
    ldd "$root/usr/lib/trevalo/$binary" >"$work/ldd.txt" 2>&1 || fail "ldd failed on $binary"
    if grep 'not found' "$work/ldd.txt" >&2; then
        fail "libraries of the packaged $binary are missing"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "ok: $(basename "$deb")"
