#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: once in a normal build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DTREVALO_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
    # What the long runs covered, from their logs (ctest keeps a passing test's output there).
    grep -hE 'operations over|^soak: [0-9]|^soak: resident|^[0-9]+ passed, [0-9]+ failed' \
        "$dir/Testing/Temporary/LastTest.log" | sed 's/^QINFO  : /  /; s/^/  /' || true
}

echo "== tests"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTREVALO_SANITIZE=ON
