#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
