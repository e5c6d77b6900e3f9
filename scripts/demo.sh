#!/usr/bin/env bash
# Sets up and builds, then shows what Lexorn does: the backends and
# dictionaries it finds, a few words checked through them, and a text in
# three languages checked sentence by sentence with language detection.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" >/dev/null

# The backends built in the tree, without installing them.
export QT_PLUGIN_PATH="$BUILD_DIR/plugins"
lexorn="$BUILD_DIR/tools/lexorn/lexorn"
sample="$root/examples/texts/sample.txt"

run() {
    printf '\n$ lexorn %s\n' "$*"
    "$lexorn" "$@" || true
}

run list
run check-words --language en_US spelling is hard to get rihgt
run identify - <"$sample"
run check --detect --suggest 3 "$sample"
