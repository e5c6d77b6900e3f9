#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with Clang into BUILD_DIR
# (default: build-fuzz) and runs each for FUZZ_SECONDS (default: 60) from its
# seed corpus in tests/fuzz/corpus/<target>. A crash, a leak, a stall beyond
# FUZZ_TIMEOUT seconds (default: 10) for one input, more than FUZZ_RSS_MB
# (default: 2048) of memory or a single allocation of more than
# FUZZ_MALLOC_MB (default: 512) fails the run; the input that did it is left in
# BUILD_DIR/fuzz-artifacts/ (run BUILD_DIR/tests/fuzz/<target> INPUT to see
# it again; a fixed fault keeps its input in the seed corpus). Inputs found
# to add coverage go to BUILD_DIR/fuzz-corpus/<target>, not the source tree.
# The mutations follow FUZZ_SEED (default: 1): from the same corpus a run
# tries the same inputs in the same order, a slower machine a part of what a
# faster one tried, so a run that passed here passes there. FUZZ_SEED=0 lets
# libFuzzer pick a seed, to search further.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-2048}
malloc_mb=${FUZZ_MALLOC_MB:-512}
seed=${FUZZ_SEED:-1}
targets=(fuzz_textbreaks fuzz_tokenizers fuzz_trigrammodels fuzz_guesslanguage fuzz_backgroundchecker fuzz_hunspellformat
    fuzz_lsp fuzz_aspellpersonal)

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLEXORN_BUILD_FUZZERS=ON -DLEXORN_BUILD_BENCHMARKS=OFF -DLEXORN_BUILD_EXAMPLES=OFF
cmake --build "$build_dir" --parallel "$(nproc)" --target lexorn_fuzzers

artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

failed=()
# A stage that cannot see a crash proves nothing: with the affix check
# bypassed, the seeds kept for crashes of the engine libraries that the
# check now prevents must still end them. (The seed of the short PHONE
# table is not among them: Hunspell reads memory it never set there, which
# ends it only now and then.)
known_crashes=(crash-morphological-alias-out-of-range crash-joined-set-directive crash-lower-case-set-directive)
for crash in "${known_crashes[@]}"; do
    if LEXORN_FUZZ_UNCHECKED=1 "$build_dir/tests/fuzz/fuzz_hunspellformat" \
        "$root/tests/fuzz/corpus/fuzz_hunspellformat/$crash" >"$build_dir/unchecked.log" 2>&1; then
        echo "fuzz_hunspellformat no longer finds the known crash $crash of the unchecked engines"
        failed+=("fuzz_hunspellformat (known crash $crash)")
    fi
done
echo "== fuzz_hunspellformat on ${#known_crashes[@]} known crashes of the unchecked engines: $((${#known_crashes[@]} - ${#failed[@]})) found"

for target in "${targets[@]}"; do
    corpus="$build_dir/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    if ! "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_mb" \
        -malloc_limit_mb="$malloc_mb" -seed="$seed" -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
        "$corpus" "$root/tests/fuzz/corpus/$target" 2>"$build_dir/$target.log"; then
        tail -n 60 "$build_dir/$target.log"
        failed+=("$target")
    fi
    grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$build_dir/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs in $artifacts)"
    exit 1
fi
echo "Fuzzing found nothing: ${#targets[@]} targets, $seconds s each"
