#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the game.
#   scripts/install-deps.sh [--play | --windows]
# With no option: everything, to build, run and test the game and to build its package.
# --play: only what building and running the game needs (scripts/play.sh).
# --windows: everything, and the toolchain that cross-builds the Windows game and tests it under
# Wine.
# Does nothing when everything is already there. TREVALO_LIST_PACKAGES=1 prints the list instead.
set -euo pipefail

# Building and running the game.
play_packages=(
  # build (libpulse: the sound library talks to the desktop's sound server)
  cmake ninja-build g++ pkg-config qt6-base-dev libpulse-dev
  # run: platform plugins (X11, and Wayland natively), Qt's own translations, an
  # Arial-compatible font
  qt6-translations-l10n qt6-qpa-plugins qt6-wayland fonts-liberation2 fontconfig
)

# Testing, checking and packaging.
test_packages=(
  # the formatting check, and Qt's diagnostic tools
  clang-format qt6-tools-dev-tools
  # a real X server for the end-to-end run, and a private sound server whose output plays into
  # nothing, to hear the game's sounds play and stop
  xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils
  # the WAV reader fuzzed (tests/fuzz): clang, and the compiler-rt package of that clang's
  # version (libclang-rt-dev names it), which holds libFuzzer (libclang_rt.fuzzer)
  clang libclang-rt-dev
  # the Debian package and its checks: dpkg-shlibdeps, lintian, the desktop entry and metainfo
  # validators, the manual pages, and the install test's trace of the files the game looks for
  dpkg-dev lintian desktop-file-utils appstream man-db gzip strace procps
  # the menu entry started as a desktop starts it (GLib's gio launch)
  libglib2.0-bin
  # the game read from outside as a screen reader reads it: a private session bus, the
  # accessibility bus, and Debian's python3 with its AT-SPI binding
  dbus at-spi2-core python3 python3-pyatspi
  # the game heard through a real screen reader: Debian's Orca (it says nothing aloud in the
  # tests, which read what it would say from its log)
  orca
  # the benchmark (bench/run.sh): its X11 probe clicks with XTest
  libx11-dev libxtst-dev
  # a compositor (weston, headless) that runs the game natively on Wayland in the tests and the
  # benchmark
  weston
)

# The Windows game: Debian's mingw-w64 (the POSIX thread model, for std::thread), the tools
# that unpack Debian's source package of Qt, Wine to run the tests, wixl for the installer and
# msitools to read it back.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev wine wine64 wixl msitools unzip
)

packages=("${play_packages[@]}")
case "${1:-}" in
--play) ;;
--windows) packages+=("${test_packages[@]}" "${windows_packages[@]}") ;;
"") packages+=("${test_packages[@]}") ;;
*)
  echo "usage: scripts/install-deps.sh [--play | --windows]" >&2
  exit 2
  ;;
esac
if [ "${TREVALO_LIST_PACKAGES:-}" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
