#!/usr/bin/env bash
# The real program in damaged surroundings: sound files missing, empty, cut, garbage, a folder,
# a pipe, huge or unreadable; no audio device (the normal case here); a read-only or missing
# home; the C and Italian locales; no runtime folder (XDG_RUNTIME_DIR unset, with the temporary
# folder given or not) and one that is not private (mode 755). In each, a short game: a board, a
# roll and its move, a win claim that is refused, "Nuovo", "Esci" and Yes. The game must stay
# playable, show no message of its own, end with code 0 (and a silent sanitizer) and write no
# file: not in the temporary folder, not in the home, and not in a runtime folder that is not
# private.
#   tests/e2e/guasti_ambiente.sh BUILD_DIR [case...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

build=$(realpath "$1")
shift

cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
    cases=(normal no-sounds-folder dice-empty dice-cut dice-garbage dice-folder dice-pipe
           dice-100MB dice-unreadable victory-empty read-only-home missing-home lang-C
           lang-it_IT no-runtime-folder no-runtime-folder-tmpdir runtime-folder-755)
fi

# Where the game is not the superuser, unreadable and read-only mean what they say.
as_user=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    user=nobody
fi

# LeakSanitizer can't run under strace, which watches the game for files written: in a build
# with the sanitizers the leak check is left to the other runs of the real program.
asan=${ASAN_OPTIONS:-}
# (ldd read whole: grep -q on a pipe may stop it early, and pipefail takes that for no match)
if grep -q libasan <<<"$(ldd "$build/trevalo")"; then
    asan=${asan:+$asan:}detect_leaks=0
fi

# The game runs from a copy in a folder of its own under /tmp: the build folder may sit where
# the other user cannot reach (a checkout in a private temporary folder, a home of mode 700).
# (the run's folder in /tmp, open to the other user the game runs as where this runs as the
# superuser)
TMPDIR=/tmp begin_run --keep-going
work=$WORK
chmod 755 "$work"
start_xvfb
load_geometry "$build"

# The files the game opened for writing, or created, linked, renamed or removed, outside the
# devices and the runtime folder that the desktop gives every program (where the audio system
# and the X libraries keep their sockets), when it gives one: none is given as "".
writes() {
    local trace=$1 runtime=$2
    grep -E 'open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT)|(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|creat|truncate|symlink|symlinkat|link|linkat)\(' "$trace" |
        grep -v ' = -1 ' |
        grep -vE '"/(dev|proc|sys)/' | { if [ -n "$runtime" ]; then grep -vF "\"$runtime"; else cat; fi; } || true
}

# Everything under the given folders, with sizes and times, to compare before and after.
listing() {
    local d
    for d in "$@"; do
        [ -d "$d" ] && (cd "$d" && find . -printf '%p %y %s %T@\n' 2>/dev/null | sort)
    done
    return 0
}

play_case() {
    local name=$1 dir=$work/$1
    FAIL_WHERE=$name
    LOG=$dir/game.log
    mkdir -p "$dir/gioco" "$dir/runtime" "$dir/tmp"
    cp "$build/trevalo" "$build/libtrevalo_suono.so" "$dir/gioco/"
    cp -r "$build/suoni" "$dir/gioco/"
    local home=$dir/home lang=${LANG:-C.UTF-8} dice=$dir/gioco/suoni/dado.wav
    # The runtime folder the desktop gives, private where it is to be left out of the check.
    local runtime=(XDG_RUNTIME_DIR="$dir/runtime") runtime_mode=700 private_runtime=$dir/runtime
    mkdir -p "$home"
    case $name in
    no-sounds-folder) rm -r "$dir/gioco/suoni" ;;
    dice-empty) : >"$dice" ;;
    dice-cut) head -c 46 "$build/suoni/dado.wav" >"$dice" ;;
    dice-garbage) head -c 5000 /dev/urandom >"$dice" ;;
    dice-folder) rm "$dice" && mkdir "$dice" ;;
    dice-pipe) rm "$dice" && mkfifo "$dice" ;;
    dice-100MB) rm "$dice" && truncate -s 100M "$dice" ;;
    dice-unreadable) chmod 000 "$dice" ;;
    victory-empty) : >"$dir/gioco/suoni/vinto.wav" ;;
    read-only-home) chmod 555 "$home" ;;
    missing-home) home=$dir/no-such-home ;;
    lang-C) lang=C ;;
    lang-it_IT) lang=it_IT.UTF-8 ;;
    no-runtime-folder) runtime=() private_runtime= ;;
    no-runtime-folder-tmpdir) runtime=(TMPDIR="$dir/tmp") private_runtime= ;;
    runtime-folder-755) runtime+=(TMPDIR="$dir/tmp") runtime_mode=755 private_runtime= ;;
    esac
    chmod -R a+rX "$dir/gioco"
    [ "$name" = dice-unreadable ] && chmod 000 "$dice"
    if [ -n "${as_user[*]}" ]; then
        chown "$user" "$dir/runtime"
        [ -d "$home" ] && [ "$name" != read-only-home ] && chown "$user" "$home"
    fi
    chmod "$runtime_mode" "$dir/runtime"
    chown "$user" "$dir/tmp"
    # What the game may not change: its folder; the home and the temporary folder, and the
    # runtime folder where it is not a private one.
    local before surroundings watched=("$home" "$dir/tmp")
    [ -z "$private_runtime" ] && watched+=("$dir/runtime")
    before=$(cd "$dir/gioco" && find . -printf '%p %s %T@\n' 2>/dev/null | sort)
    surroundings=$(listing "${watched[@]}")

    strace -f -qq -o "$dir/trace" -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,symlink,symlinkat,link,linkat \
        "${as_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" LANG="$lang" LC_ALL="$lang" \
        "${runtime[@]}" \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
        PATH=/usr/bin:/bin ASAN_OPTIONS="$asan" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$dir/gioco/trevalo" >"$LOG" 2>&1 &
    PID=$!

    open_board || return 1

    # A roll and its move; then the win, which nobody has passed 30 to claim. Nothing must
    # happen, so there is nothing to wait for: what a wrong win would show (a message, the
    # winner's colour) is looked for after a moment, and once more after "Nuovo", which the
    # menu takes only where no message is open and which comes after the claim in any case.
    roll_and_move || return 1
    click_board VITTORIA
    sleep 0.5
    has_windows 1 || { fail "a message after a win claim that should be refused"; return 1; }
    is_colour "${GEO[VITTORIA_FACCIA_X]}" $((${GEO[VITTORIA_FACCIA_Y]} + MENU)) E0E0E0 ||
        { fail "the win button changed colour"; return 1; }

    # "Nuovo": a fresh race on another board, with no square coloured.
    click_menu NUOVO
    wait_for "a fresh board after Nuovo" no_coloured_square || return 1
    has_windows 1 || { fail "a message after a win claim that should be refused"; return 1; }

    # "Esci" and Yes: the program ends with code 0.
    exit_with_yes "$PID" || return 1
    PID=
    if grep -E 'AddressSanitizer|LeakSanitizer|runtime error' "$dir/game.log" >&2; then
        fail "the sanitizer spoke"
        return 1
    fi

    local written
    written=$(writes "$dir/trace" "$private_runtime")
    if [ -n "$written" ]; then
        echo "$written" >&2
        fail "the game wrote files"
        return 1
    fi
    [ "$before" = "$(cd "$dir/gioco" && find . -printf '%p %s %T@\n' 2>/dev/null | sort)" ] ||
        { fail "the program folder changed"; return 1; }
    if ! diff <(echo "$surroundings") <(listing "${watched[@]}") >&2; then
        fail "the home, the temporary folder or the runtime folder changed"
        return 1
    fi
    echo "ok: $name"
}

for c in "${cases[@]}"; do
    play_case "$c" || { [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null; PID=; }
done
echo "$((${#cases[@]} - FAILURES)) passed, $FAILURES failed"
[ "$FAILURES" -eq 0 ]
