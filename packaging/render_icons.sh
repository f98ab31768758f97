#!/usr/bin/env bash
# Renders the die picture to the PNG application icons installed in the hicolor theme.
# The PNGs are committed, so that building the game needs no SVG renderer; run this again
# (needs librsvg2-bin) whenever assets/icone/dado.svg changes.
set -euo pipefail
cd "$(dirname "$0")/.."

for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "packaging/icons/dado-$size.png" assets/icone/dado.svg
done
