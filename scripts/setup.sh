#!/usr/bin/env bash
# Installs what building and testing Lexorn needs on Debian 12, then
# configures and builds into BUILD_DIR (default: build). Safe to run again.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git
    # Qt 5
    qtbase5-dev qtdeclarative5-dev qttools5-dev qttools5-dev-tools
    # tests and benchmarks
    libgtest-dev libbenchmark-dev
    # spelling engines and their dictionaries
    libhunspell-dev hunspell
    hunspell-en-us hunspell-en-gb hunspell-de-de hunspell-fr hunspell-es hunspell-it
    hunspell-nl hunspell-pl hunspell-pt-br hunspell-ru
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)"
