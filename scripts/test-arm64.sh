#!/usr/bin/env bash
# Cross-builds every deliverable for 64-bit ARM Linux (aarch64) into BUILD_DIR
# (default: build-arm64) with Debian's cross compilers and arm64 multiarch
# libraries, and runs the whole test suite there under qemu's user-mode
# emulator. Installs what it needs; safe to run again.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-arm64}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

arm64_packages=(
    crossbuild-essential-arm64 qemu-user-static libc6:arm64
    qtbase5-dev:arm64 qtdeclarative5-dev:arm64 qttools5-dev:arm64 qtbase5-private-dev:arm64
    qml-module-qtquick2:arm64 qml-module-qtquick-window2:arm64 qml-module-qttest:arm64
    qml-module-qtquick-controls2:arm64 qml-module-qtquick-layouts:arm64
    libhunspell-dev:arm64 libnuspell-dev:arm64 libaspell-dev:arm64 libmd4c-dev:arm64
    # Qt breaks Thai text into words with libthai, which it loads at run time
    libthai0:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
    "${sudo_cmd[@]}" apt-get update
fi
# With the build machine's own packages: Qt's host tools (moc, uic, rcc,
# lrelease), the dictionaries and everything the tests start.
"$root/scripts/install-deps.sh" "${arm64_packages[@]}"

# Tests start the programs they test as child processes; the kernel hands
# aarch64 programs to qemu once it is registered with binfmt_misc.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/qemu-aarch64" ]; then
    if [ ! -e "$binfmt/register" ]; then
        "${sudo_cmd[@]}" mount -t binfmt_misc binfmt_misc "$binfmt"
    fi
    magic='\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
    mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":qemu-aarch64:M::$magic:$mask:/usr/bin/qemu-aarch64-static:F" |
        "${sudo_cmd[@]}" tee "$binfmt/register" >/dev/null
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake" -DLEXORN_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel "$(nproc)"

# Two tests are checks of a native build and are not defined in this one.
echo "test-arm64.sh: the whole suite but two checks of native builds:" \
    "configure_without_optional_packages (hides packages from a native configure)," \
    "qmltypes_current (compares a type description the build machine cannot dump from an aarch64 plug-in)"
# In a process namespace of its own, so that an emulated program that goes
# astray can reach no process outside the test run.
"${sudo_cmd[@]}" unshare --pid --fork --mount-proc --kill-child \
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
