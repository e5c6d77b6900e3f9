#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer, UndefinedBehaviorSanitizer
# and leak checking into BUILD_DIR (default: build-sanitizers) and runs it.
# Any report fails the run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-sanitizers}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLEXORN_SANITIZE=address,undefined -DLEXORN_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# The reliability suite kills and starves the tool by design; it has a stage
# of its own (scripts/test-reliability.sh).
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --exclude-regex install_and_find_package \
    --label-exclude 'reliability|xserver|qml'
# The display tests (X server, QML scene) run Qt's platform and scene-graph
# code, whose one-time allocations the suppressions recognise only by callers
# deeper than the allocating frame. Qt is built without frame pointers, so
# only a full unwind records them. libxkbcommon-x11 copies X replies, which
# need no terminator, with strndup() and their length; strict string checks
# read past them for a terminator.
ASAN_OPTIONS=${ASAN_OPTIONS/strict_string_checks=1/strict_string_checks=0} \
    LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0" \
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --label-regex 'xserver|qml'
