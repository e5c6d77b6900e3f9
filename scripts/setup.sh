#!/usr/bin/env bash
# Installs what building and testing Lexorn needs on Debian 12, then
# configures and builds into BUILD_DIR (default: build). Safe to run again.
# QT_MAJOR=6 builds against Qt 6 instead, by default into build-qt6.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt_major=${QT_MAJOR:-5}
case $qt_major in
    5) default_build_dir=$root/build ;;
    6) default_build_dir=$root/build-qt6 ;;
    *) echo "setup.sh: QT_MAJOR must be 5 or 6, not $qt_major" >&2; exit 2 ;;
esac
build_dir=${BUILD_DIR:-$default_build_dir}

QT_MAJOR=$qt_major "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXORN_QT_MAJOR_VERSION="$qt_major"
cmake --build "$build_dir" --parallel "$(nproc)"
