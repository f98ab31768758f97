#!/usr/bin/env bash
# The real program where /proc is not there (a container, a sandbox), started under a name that
# points into a folder someone else prepared: a file named like the program, and a library named
# like its sound library that leaves a mark when it is loaded. Without /proc the program folder
# cannot be known for certain, so the game must not take it from that name: a roll plays the
# default sound, the planted library is never loaded nor any file of the game's looked for
# there, and the game plays and ends with 0 as always. Needs a mount namespace of its own, to hide /proc (as the
# superuser, or where user namespaces are allowed); elsewhere it says so and passes.
#   tests/e2e/senza_proc.sh path/to/trevalo_seminato path/to/planted-library.so SOUND_LIBRARY
set -euo pipefail
source "$(dirname "$0")/lib.sh"

exe=$(realpath "$1")
planted=$(realpath "$2")
sound_library=$3 # the file name of the game's own sound library
begin_run
# In the sanitizer build: the leak check at the end reads /proc, which this run hides, and does
# not work under strace; the run's other checks stay. The sanitizers read their options from
# /proc/self/environ, so the hidden /proc is given that one file (and not the program's file).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

hide_proc=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || hide_proc+=(--map-root-user)
if ! "${hide_proc[@]}" sh -c 'mount -t tmpfs none /proc' 2>/dev/null; then
    echo "no mount namespace of its own here: /proc cannot be hidden; nothing to check"
    echo "1 passed, 0 failed"
    exit 0
fi

# The prepared folder: a file named like the program, and the planted library beside it.
mkdir "$WORK/preparata"
touch "$WORK/preparata/$(basename "$exe")"
cp "$planted" "$WORK/preparata/$sound_library"
export TREVALO_SEGNO_ESTRANEO=$WORK/caricata

start_xvfb
load_geometry "$exe"
"${hide_proc[@]}" strace -f -e trace=%file -o "$WORK/files" -- bash -c \
    'mount -t tmpfs none /proc && mkdir /proc/self &&
     printf "ASAN_OPTIONS=%s\0UBSAN_OPTIONS=%s\0" "$ASAN_OPTIONS" "${UBSAN_OPTIONS:-}" \
         >/proc/self/environ &&
     exec -a "$1" "$2" 1216' sh \
    "$WORK/preparata/$(basename "$exe")" "$exe" >"$LOG" 2>&1 &
PID=$!
open_board
roll_and_move
sleep 0.5 # the sound library is looked for a little after the roll
[ ! -e "$WORK/caricata" ] || fail "the library planted beside the program's name was loaded"
echo "rolled and moved; the planted library not loaded"
exit_with_yes "$PID"
PID=
# What the game looked for in the prepared folder: none of its own files (its sound library, its
# sounds, its pictures for denser screens). Qt itself still looks there for its qt.conf and its
# plugins, by its own rule for a program whose file it cannot see: a rule that only whoever
# starts the program can play on, as with LD_PRELOAD.
looked=$(grep -F "$WORK/preparata" "$WORK/files" |
    grep -E "/($sound_library|suoni|immagini-dense\.rcc)" || true)
[ -z "$looked" ] || fail "the game looked for its files in the prepared folder:"$'\n'"$looked"
echo "none of the game's own files looked for in the prepared folder"
echo "1 passed, 0 failed"
