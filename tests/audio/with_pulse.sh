#!/usr/bin/env bash
# Runs a command with an audio output of its own: a private PulseAudio server whose one sink
# plays into nothing, so that sounds really play and can be watched with pactl. Without
# PulseAudio the command runs as it is, with no audio output.
#   tests/audio/with_pulse.sh command [args...]
set -euo pipefail

if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    exec "$@"
fi

runtime=$(mktemp -d)
home=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true
    rm -rf "$runtime" "$home"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime HOME=$home
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS

HOME=$home pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target=stderr --log-level=error \
    -L "module-null-sink sink_name=muto" -L module-native-protocol-unix 2>"$runtime/pulse.log" &
pid=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
done
pactl info >/dev/null 2>&1 || { cat "$runtime/pulse.log" >&2; echo "no PulseAudio" >&2; exit 1; }

set +e
"$@"
code=$?
exit "$code"
