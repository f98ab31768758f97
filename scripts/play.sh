#!/usr/bin/env bash
# Installs what building and running the game needs where it is missing, builds the game and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --play # what building and running needs, no test bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target trevalo
exec build/trevalo
