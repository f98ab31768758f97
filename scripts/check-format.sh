#!/usr/bin/env bash
# Fails, naming the files, where a C++ source is not as clang-format (.clang-format) writes it.
# To mend: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
    clang-format --dry-run "${sources[@]}" 2>&1 | grep -o '^[^:]*:[0-9]*' | sort -u >&2 || true
    echo "FAIL: formatting: run  git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
    exit 1
fi
echo "${#sources[@]} sources formatted as .clang-format says"
