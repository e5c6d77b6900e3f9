#!/usr/bin/env bash
# Sets up and builds, then shows what Lexorn does: the backends and
# dictionaries it finds, and a few words checked through them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" >/dev/null

# The backends built in the tree, without installing them.
export QT_PLUGIN_PATH="$BUILD_DIR/plugins"
lexorn="$BUILD_DIR/tools/lexorn/lexorn"

"$lexorn" list
echo
"$lexorn" check-words --language en_US spelling is hard to get rihgt || true
echo
"$lexorn" check-words --language de_DE Rechtschreibung ist nicht enfach || true
