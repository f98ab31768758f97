#!/usr/bin/env bash
# Builds the smallest Qt that the Windows game needs, from Debian's own source package, with
# Debian's mingw-w64 and the tools of the machine's installed Qt, and installs it into a cache
# outside the tree. Prints the installed prefix.
#   scripts/windows/build-qt.sh [CACHE]         CACHE: ~/.cache/trevalo-windows by default
# The prefix is named by the Qt version and a digest of everything that shapes the build (the
# switches, the toolchain file, the compiler), so that a second run, from any clone, reuses it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${1:-${TREVALO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trevalo-windows}}
mkdir -p "$cache"
cache=$(realpath "$cache")

# Qt's base module only: Core, Gui, Widgets and Test, the windows, offscreen and minimal
# platform plugins, Fusion (built into Widgets; the game uses no other style). The bundled zlib,
# libpng, FreeType, HarfBuzz and PCRE2; no image format but PNG; nothing of the network, SQL,
# D-Bus, XML, printing, OpenGL, Direct2D, Vulkan or ICU.
switches=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    # "opengl" off still leaves Qt's dynamic OpenGL on; "no" turns OpenGL off altogether
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    # the source package leaves out the tablet header (wintab.h)
    -DFEATURE_tabletevent=OFF
    # the windows platform plugin does not link with DirectWrite 3 under this mingw-w64
    -DFEATURE_directwrite3=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_testlib=ON
)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$({
    printf '%s\n' "$version" "${switches[@]}"
    cat "$repo/cmake/mingw-w64-x86_64.cmake"
    x86_64-w64-mingw32-g++-posix --version | head -n1
} | sha256sum | cut -c1-12)
prefix=$cache/qt-${version%%+*}-mingw-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source_dir=$(bash "$here/fetch-qt-source.sh" "$cache/source")
build=$cache/build-$key
rm -rf "$build" "$prefix"
mkdir -p "$prefix"
# Qt records its toolchain file for the programs built with it: a copy kept with Qt, so that
# the cache outlives the clone that made it.
cp "$repo/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
echo "Building Qt ${version%%+*} for Windows into $prefix (a few minutes; cached afterwards)" >&2
start=$SECONDS
cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    "${switches[@]}" >"$cache/configure-$key.log" 2>&1 ||
    { tail -n 40 "$cache/configure-$key.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >"$cache/build-$key.log" 2>&1 ||
    { grep -m 20 -A 5 -E 'error|FAILED' "$cache/build-$key.log" >&2; exit 1; }
cmake --install "$build" >/dev/null
# Qt's licence and Debian's account of what its source holds, to go with the libraries.
mkdir -p "$prefix/licenses"
cp "$source_dir/LICENSES/LGPL-3.0-only.txt" "$prefix/licenses/Qt-LGPL-3.0.txt"
cp "$source_dir/debian/copyright" "$prefix/licenses/Qt-copyright.txt"
rm -rf "$build"
touch "$prefix/.complete"
echo "Qt built in $((SECONDS - start)) s" >&2
echo "$prefix"
