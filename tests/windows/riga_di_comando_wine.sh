#!/usr/bin/env bash
# The Windows program's command line, as a console that starts it sees it: --help prints the
# usage and ends with 0, an unknown option one line and 2, with no window and no display.
#   tests/windows/riga_di_comando_wine.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/../e2e/lib.sh"
begin_run
unset DISPLAY WAYLAND_DISPLAY

code=0
usage=$("$build/under_wine" "$build/trevalo.exe" --help 2>&1 | tr -d '\r') || code=$?
[ "$code" -eq 0 ] || fail "--help ended with $code"
grep -q -- '--lavagna' <<<"$usage" || fail "the usage names no --lavagna: $usage"
! grep -q 'man trevalo' <<<"$usage" || fail "the usage points to a manual page Windows has not"
echo "--help: the usage, status 0"

code=0
refusal=$(LANG=it_IT.UTF-8 "$build/under_wine" "$build/trevalo.exe" --sbagliata 2>&1 >/dev/null |
    tr -d '\r') || code=$?
[ "$code" -eq 2 ] || fail "an unknown option ended with $code"
[ "$refusal" = "trevalo: opzione sconosciuta: --sbagliata (trevalo --help per l'aiuto)" ] ||
    fail "the refusal says: $refusal"
echo "an unknown option: one line, status 2"
echo "1 passed, 0 failed"
