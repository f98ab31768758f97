#!/usr/bin/env bash
# Builds the Windows game from a clone, on Debian: installs the Windows toolchain where it is
# missing, builds the Qt it needs from Debian's own source package (once: cached outside the
# tree, in ~/.cache/trevalo-windows), cross-builds the game and its tests, and makes the
# portable ZIP and the MSI:
#   build-windows/trevalo-<version>-windows-x64.zip
#   build-windows/trevalo-<version>-windows-x64.msi
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --windows
TREVALO_QT_WINDOWS=$(bash scripts/windows/build-qt.sh)
export TREVALO_QT_WINDOWS
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
cmake --build --preset windows --target trevalo_zip trevalo_msi
ls -l build-windows/trevalo-*-windows-x64.zip build-windows/trevalo-*-windows-x64.msi |
    awk '{print "  " $NF " (" $5 " bytes)"}'
