#!/usr/bin/env bash
# Runs the reliability suite (ctest label "reliability") with more rounds than
# the everyday run: kills of the tool while it writes, concurrent writers,
# a full disk, read-only and odd files, and prints the figures of each case.
# Uses the build of scripts/test.sh in BUILD_DIR (default: build). The
# full-disk case mounts a small tmpfs and the read-only cases run as nobody,
# both only where the machine allows it (root, mount permitted); elsewhere
# they are skipped with a message saying so.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
export LEXORN_RELIABILITY_ROUNDS=${LEXORN_RELIABILITY_ROUNDS:-10}

if [ ! -f "$build_dir/CTestTestfile.cmake" ]; then
    "$root/scripts/setup.sh"
fi
cmake --build "$build_dir" --target tst_lexornreliability tst_mutateddictionaries lexorn

log="$build_dir/reliability.log"
status=0
ctest --test-dir "$build_dir" --label-regex reliability --verbose --timeout 900 >"$log" 2>&1 || status=$?
grep -E 'QINFO|SKIP|FAIL!' "$log" | sed -E 's/^[0-9]+: //' || true
if [ "$status" -ne 0 ]; then
    tail -n 80 "$log"
    exit "$status"
fi
grep -E 'tests passed' "$log"
