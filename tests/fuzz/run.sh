#!/usr/bin/env bash
# Fuzzes the waveform reader with libFuzzer, from the seed corpus in seeds/.
#   bash tests/fuzz/run.sh [SECONDS]    builds the fuzz preset (build-fuzz/) and fuzzes for
#                                       SECONDS (default 600), keeping what it found in
#                                       build-fuzz/corpus-wave/ for the next run
#   run.sh --short FUZZER               the test suite's run: a few seconds, in a fresh corpus
# TREVALO_FUZZ_SEED picks the stream (default: a fixed one, so that the suite replays the same
# run). A crash or a hang fails the run and leaves the input that caused it in
# build-fuzz/crash-wave/, with the command that replays it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seed=${TREVALO_FUZZ_SEED:-20270105}
fresh=
log=$(mktemp)
trap 'rm -rf "$log" ${fresh:+"$fresh"}' EXIT

if [ "${1:-}" = --short ]; then
    fuzzer=$2
    seconds=5
    corpus=$(mktemp -d)
    fresh=$corpus
    replay="TREVALO_FUZZ_SEED=$seed ctest --preset fuzz"
else
    seconds=${1:-600}
    cd "$root"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel 4 >/dev/null
    fuzzer=$root/build-fuzz/tests/fuzz/fuzz_wave
    corpus=$root/build-fuzz/corpus-wave
    mkdir -p "$corpus"
    replay="TREVALO_FUZZ_SEED=$seed bash tests/fuzz/run.sh $seconds"
fi
build=$(cd "$(dirname "$fuzzer")/../.." && pwd)
crashes=$build/crash-wave
mkdir -p "$crashes"

# No input outlives its run, so AddressSanitizer's store of freed memory, kept to catch a late
# use, needs no more than a few inputs' worth: at its default 256 MB the process grows to 1 GB
# in ten minutes, at 16 MB it stays near 100 MB.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "fuzz: the waveform reader, seed $seed, $seconds s (replay: $replay)"
fuzz() {
    "$fuzzer" -seed="$seed" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -dict="$here/wave.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
        "$corpus" "$here/seeds" 2>&1
}
# The short run speaks only when it fails; the long one shows libFuzzer's progress as it goes.
# libFuzzer writes the inputs it finds into the first folder and only reads the seeds.
set +e
if [ -n "$fresh" ]; then
    fuzz >"$log"
else
    fuzz | tee "$log"
fi
code=$?
set -e
if [ $code -ne 0 ]; then
    [ -z "$fresh" ] || cat "$log"
    artifact=$(grep -o "Test unit written to .*" "$log" | sed 's/^Test unit written to //' | tail -n 1)
    echo "FAIL: the fuzzer stopped with status $code${artifact:+ on $artifact}" >&2
    if [ -n "$artifact" ]; then
        echo "  replay: $fuzzer $artifact" >&2
    fi
    exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | sed 's/cov: //')
echo "fuzz: $runs inputs ($rate a second), $edges edges covered, $(find "$corpus" -type f | wc -l) inputs in the corpus, at most $peak MB, no crash"
