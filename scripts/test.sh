#!/usr/bin/env bash
# Sets up, builds and runs every test; QT_MAJOR=6 against Qt 6, in build-qt6.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${QT_MAJOR:-5}" = 6 ]; then
    export BUILD_DIR=${BUILD_DIR:-$root/build-qt6}
else
    export BUILD_DIR=${BUILD_DIR:-$root/build}
fi

"$root/scripts/setup.sh"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
