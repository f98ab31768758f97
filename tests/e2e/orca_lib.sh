# Helpers for hearing the real program through a real screen reader: Debian's Orca, on the
# test's own X server, session bus and accessibility bus, with a home and settings of its own
# and no voice. What Orca would say is read from its debug log. Sourced after lib.sh, whose
# waits and fail it uses. Needs orca, at-spi2-core, dbus and xdotool.
#
#   orca_session "$0" "$@"      first thing in the script: runs it again on a session bus and
#                               in a home of its own (returns at once when already there)
#   start_orca                  starts Orca (the accessibility bus with it), waits until it speaks
#   mark_spoken                 later reads start from here
#   spoken_since_mark           the lines Orca said since the mark, one a line
#   expect_spoken RE [WHAT]     waits until a line said since the mark matches RE (grep -E)
#   expect_after RE LINE [WHAT] waits until the line said right after one matching RE is LINE
#   expect_in_order RE1 RE2     fails unless a line matching RE1 came before one matching RE2
#   expect_said_once            fails if a line was said twice since the mark
#   press KEY...                prints what was said since the mark, marks, types the keys
#   show_spoken                 prints the lines said since the mark, for the test's log
#   stop_orca                   ends Orca; the session bus ends the accessibility bus with it
#
# ORCA_WAIT (seconds, 30 unless set) bounds each wait: generous, for a loaded machine.
# TREVALO_ORCA_LOG=FILE keeps a copy of Orca's whole debug log.

ORCA_WAIT=${ORCA_WAIT:-30}
ORCA_PID=
SPOKEN_MARK=0

orca_session() {
    [ -n "${ORCA_SESSION_DIR:-}" ] && return 0
    local dir script=$1
    shift
    dir=$(mktemp -d)
    mkdir -m 700 "$dir/run"
    mkdir -p "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.cache" "$dir/prefs"
    # Every daemon of the session (the accessibility bus, its registry, dconf) inherits these:
    # nothing reads or writes the user's own settings. GSettings keeps its values in memory.
    exec env ORCA_SESSION_DIR="$dir" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" \
        XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
        XDG_CACHE_HOME="$dir/home/.cache" GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "$script" "$@"
}

start_orca() {
    ORCA_LOG=$ORCA_SESSION_DIR/orca-debug.log
    # (D-Bus starts the accessibility bus's launcher on this first request, as on a desktop)
    WAIT_SECONDS=$ORCA_WAIT wait_for_a11y_bus
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_senza_voce.py" "$ORCA_LOG" \
        "$ORCA_SESSION_DIR/prefs" >"$ORCA_SESSION_DIR/orca.out" 2>&1 &
    ORCA_PID=$!
    SPOKEN_MARK=0
    expect_spoken '.' "Orca to start" # "Screen reader on": it listens from now on
}

stop_orca() {
    [ -n "${TREVALO_ORCA_LOG:-}" ] && [ -f "${ORCA_LOG:-}" ] && cp "$ORCA_LOG" "$TREVALO_ORCA_LOG"
    if [ -n "$ORCA_PID" ]; then
        kill "$ORCA_PID" 2>/dev/null || true
        local _
        for _ in $(seq 50); do
            kill -0 "$ORCA_PID" 2>/dev/null || break
            sleep 0.1
        done
        # (grouped, so that the shell's "Killed" notice goes where the errors go)
        { kill -9 "$ORCA_PID" && wait "$ORCA_PID"; } 2>/dev/null || true
        ORCA_PID=
    fi
    rm -rf "$ORCA_SESSION_DIR"
}

# The utterances in the debug log from line $1 on. A line reads
#   12:00:00.000000 - SPEECH OUTPUT: 'Casella 10: pesce push button.'{...}
# (a voice's name and settings after the closing quote); an utterance of several lines goes on
# in lines indented by 18 blanks, joined here with a blank. A key echoed has a blank after its
# name, which goes.
spoken_from_line() {
    tail -n +"$1" "$ORCA_LOG" 2>/dev/null |
        awk '/^[0-9:.]+ - / { if (u != "") print u; u = $0; next }
             /^                  / { if (u != "") { sub(/^ +/, ""); u = u " " $0 }; next }
             { if (u != "") print u; u = "" }
             END { if (u != "") print u }' |
        sed -nE "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[A-Za-z_]+)? ?(\{.*\})?$/\1/p" |
        sed -E 's/ +$//'
}

mark_spoken() { SPOKEN_MARK=$(wc -l <"$ORCA_LOG"); }
spoken_since_mark() { spoken_from_line $((SPOKEN_MARK + 1)); }
all_spoken() { spoken_from_line 1; }
show_spoken() { spoken_since_mark | sed 's/^/    said: /'; }

# Waits until the command holds; fails with what was said since the mark, and Orca's notes on
# why it said nothing of a focus.
wait_spoken() {
    local what=$1 _
    shift
    for _ in $(seq $((ORCA_WAIT * 10))); do
        "$@" && return 0
        if [ -n "$ORCA_PID" ] && ! kill -0 "$ORCA_PID" 2>/dev/null; then
            cat "$ORCA_SESSION_DIR/orca.out" >&2
            fail "Orca ended while waiting for $what"
        fi
        sleep 0.1
    done
    echo "--- Orca said since the last keys:" >&2
    spoken_since_mark | sed 's/^/    /' >&2
    echo "--- and noted about the focus:" >&2
    tail -n +"$((SPOKEN_MARK + 1))" "$ORCA_LOG" | grep -E 'lacks state|is not active' | tail -n 5 >&2 || true
    fail "timed out waiting for $what"
}

said() { spoken_since_mark | grep -qE -- "$1"; }
# The line said right after the last one that matches $1.
said_after() { spoken_since_mark | awk -v re="$1" '$0 ~ re { n = NR; next } NR == n + 1 { l = $0 } END { print l }'; }
said_line_after() { [ "$(said_after "$1")" = "$2" ]; }

expect_spoken() { wait_spoken "${2:-"Orca to say /$1/"}" said "$1"; }
expect_after() { wait_spoken "${3:-"Orca to say '$2' after /$1/"}" said_line_after "$1" "$2"; }

expect_in_order() {
    local first second
    first=$(spoken_since_mark | grep -nE -- "$1" | head -n1 | cut -d: -f1)
    second=$(spoken_since_mark | grep -nE -- "$2" | tail -n1 | cut -d: -f1)
    [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ] ||
        fail "Orca did not say /$1/ before /$2/"
}

expect_said_once() {
    local twice
    twice=$(spoken_since_mark | sort | uniq -d)
    [ -z "$twice" ] || fail "said twice: $twice"
}

# The keys as typed, a run of one key as "Tab x12".
keys_typed() {
    printf '%s\n' "$@" | uniq -c | awk '{ printf "%s%s", (NR > 1 ? " " : ""), ($1 > 1 ? $2 " x" $1 : $2) }'
}

press() {
    show_spoken
    echo "  keys: $(keys_typed "$@")"
    mark_spoken
    xdotool key --delay 50 "$@"
}
