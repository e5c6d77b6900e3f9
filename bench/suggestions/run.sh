#!/bin/sh
# Runs bench_suggestions on the lists of real misspellings fetch-lists.sh
# fetches (see there for their origins and licences): on the reported half of
# the list the weights were tuned on, on the held-out lists of other origins
# without the misspellings the tuning list also holds, and on German and
# French, real and one-edit misspellings; then on slips of long words no
# frequency list holds, where only the checking engine's suggester knows the
# word.
#
# With --baseline OTHER_BUILD_DIR, every list is also given to the Lexorn
# backend of another build tree (one of an earlier commit: git worktree add,
# then build its targets lexorn and lexorn_lexorn), in the same run.
#
# Usage: bench/suggestions/run.sh BUILD_DIR [bench_suggestions options]
set -eu

build=${1:?usage: run.sh BUILD_DIR [options]}
shift
cmake --build "$build" --target bench_suggestions
bench="$build/bench/suggestions/bench_suggestions"
"$(dirname "$0")/fetch-lists.sh" "$build"
data="$build/bench/suggestions/data"

tuned="$data/wikipedia.tsv"
"$bench" --pairs "$tuned" --half reported --language en_US --full "$@"
for list in libreoffice-en_US lintian codespell; do
    "$bench" --pairs "$data/$list.tsv" --exclude "$tuned" --limit 1000 --language en_US "$@"
done
for code in de_DE fr_FR; do
    "$bench" --pairs "$data/libreoffice-${code%_*}.tsv" --language "$code" "$@"
    "$bench" --generated --language "$code" "$@"
done
# Where only the checking engine's suggester knows the word.
for code in de_DE hu_HU nl_NL; do
    "$bench" --generated --long --language "$code" "$@"
done
