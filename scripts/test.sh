#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs the whole test suite twice:
# once in the everyday build and once with AddressSanitizer and UndefinedBehaviorSanitizer;
# fuzzes the WAV reader for a few seconds in a clang build of its own;
# then cross-builds the Windows game, its ZIP and its MSI, and runs their tests under Wine.
# Warnings are errors. (The quick loop, unit and screen tests only: see the README.)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== formatting"
bash scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen

run_suite() {
    local preset=$1 dir=$2
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
    ctest --preset "$preset" --parallel "$(nproc)"
    # What the long runs covered, from their logs (ctest keeps a passing test's output there).
    grep -hE 'operations over|clicks, [0-9]+ races won|^soak: [0-9]|^soak: resident|^fuzz: [0-9]|^[0-9]+ passed, [0-9]+ failed' \
        "$dir/Testing/Temporary/LastTest.log" | sed 's/^QINFO  : /  /; s/^/  /' || true
}

echo "== tests"
run_suite dev build

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# Qt's libraries are built without frame pointers, so the fast unwinder loses the stack inside
# them: a leak report would end at "libQt6Core+0x1f3481". The full unwinder costs about half as
# much time again, and gives every report its whole path (and the suppressions something to match).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite sanitizers build-asan

echo "== the WAV reader fuzzed: clang's libFuzzer, a few seconds of a fixed stream"
run_suite fuzz build-fuzz

echo "== the Windows game, cross-built and tested under Wine"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
start=$SECONDS
bash scripts/build-windows.sh
ctest --preset windows
echo "  the Windows build and its tests took $((SECONDS - start)) s"
