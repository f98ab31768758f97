#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the game.
#   scripts/install-deps.sh [--windows]
# --windows: also the toolchain that cross-builds the Windows game and tests it under Wine.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  # build (libpulse: the sound library talks to the desktop's sound server)
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-tools-dev-tools libpulse-dev
  # run: platform plugins, Qt's own translations, an Arial-compatible font
  qt6-translations-l10n qt6-qpa-plugins fonts-liberation2 fontconfig
  # tests: a real X server for the end-to-end run, and a private sound server whose output
  # plays into nothing, to hear the game's sounds play and stop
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
  # the game natively on Wayland: Qt's platform plugin, and a compositor (weston, headless)
  # that runs it in the tests and the benchmark
  qt6-wayland weston
)

# The Windows game: Debian's mingw-w64 (the POSIX thread model, for std::thread), the tools
# that unpack Debian's source package of Qt, Wine to run the tests, wixl for the installer and
# msitools to read it back.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev wine wine64 wixl msitools unzip
)
if [ "${1:-}" = --windows ]; then
  packages+=("${windows_packages[@]}")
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
