#!/usr/bin/env bash
# Runs the soak on a private X server: a seeded stream of random input at the real program.
#   tests/soak/soak.sh SOAK GAME
# TREVALO_SOAK_SEED picks the stream (default: a fixed one, so that CI replays the same run),
# TREVALO_SOAK_SECONDS its length (default 60).
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"

soak=$1
game=$2
seed=${TREVALO_SOAK_SEED:-20261216}
seconds=${TREVALO_SOAK_SECONDS:-60}
begin_run
export XDG_RUNTIME_DIR=$WORK
start_xvfb

# AddressSanitizer keeps freed memory aside on purpose (its quarantine, up to 256 MiB): in that
# build resident memory says nothing about the game's own, and is only reported.
# (ldd read whole: grep -q on a pipe may stop it early, and pipefail takes that for no match)
if grep -q libasan <<<"$(ldd "$game")"; then
    export TREVALO_SOAK_MEMORY_REPORT_ONLY=1
fi
echo "soak: seed $seed, $seconds s (replay: TREVALO_SOAK_SEED=$seed TREVALO_SOAK_SECONDS=$seconds)"
set +e
"$soak" "$game" "$seed" "$seconds" "$LOG"
code=$?
set -e
if grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$LOG"; then
    echo "soak: FAIL: the sanitizer spoke (seed $seed)" >&2
    code=1
fi
if [ "$code" -ne 0 ]; then
    echo "--- the game's output:" >&2
    tail -n 60 "$LOG" >&2
fi
exit "$code"
