#!/usr/bin/env bash
# Builds Lexorn's Debian packages with cpack -G DEB into BUILD_DIR/packages
# (BUILD_DIR defaults to build-deb), installs them with apt-get into a fresh
# Debian 12 root made by mmdebstrap from Debian's archive (DEBIAN_MIRROR), and
# there runs the tool, reads its manual page, loads its bash completion and
# the QML module, and builds examples/checkwords against the installed -dev
# package through CMake and pkg-config. Needs root (or sudo) and the Debian
# archive; takes a few minutes. Set LEXORN_KEEP_ROOT=1 to keep the root for
# a look afterwards.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-deb}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DLEXORN_BUILD_TESTS=OFF -DLEXORN_BUILD_BENCHMARKS=OFF -DLEXORN_BUILD_EXAMPLES=OFF
cmake --build "$build_dir" --parallel "$(nproc)"
rm -rf "$build_dir/packages"
(cd "$build_dir" && cpack -G DEB)

packages=(liblexorn0 liblexorn-dev lexorn-backends qml-module-orvel-lexorn lexorn)
debs=()
for package in "${packages[@]}"; do
    deb=$(find "$build_dir/packages" -maxdepth 1 -name "${package}_*.deb" | head -n 1)
    if [ -z "$deb" ]; then
        echo "test-debs: no package $package was made" >&2
        exit 1
    fi
    debs+=("$deb")
done

# What each package must hold, before anything is installed.
contents() { dpkg-deb --contents "$(find "$build_dir/packages" -maxdepth 1 -name "$1_*.deb")"; }
expect_file() {
    if ! grep -q -- "$2" <<<"$(contents "$1")"; then
        echo "test-debs: $1 lacks $2" >&2
        exit 1
    fi
}
expect_file liblexorn0 'liblexorncore\.so\.0 -> '
expect_file liblexorn0 'liblexornui\.so\.0 -> '
expect_file liblexorn0 'LC_MESSAGES/lexorn5_qt\.qm$'
expect_file liblexorn-dev 'include/LexornCore/speller\.h$'
expect_file liblexorn-dev 'liblexorncore\.so -> '
expect_file liblexorn-dev 'cmake/Lexorn/LexornConfig\.cmake$'
expect_file liblexorn-dev 'pkgconfig/lexorn-core\.pc$'
expect_file lexorn-backends 'tavik5/lexorn/lexorn_hunspell\.so$'
expect_file qml-module-orvel-lexorn 'qml/orvel/lexorn/qmldir$'
expect_file lexorn 'usr/bin/lexorn$'
expect_file lexorn 'man1/lexorn\.1'
expect_file lexorn 'bash-completion/completions/lexorn$'
if grep -q 'include/' <<<"$(contents liblexorn0)"; then
    echo "test-debs: the runtime package holds headers" >&2
    exit 1
fi

work=$(mktemp -d)
cleanup() {
    if [ "${LEXORN_KEEP_ROOT:-0}" = 1 ]; then
        echo "test-debs: the root is kept in $work/root"
    else
        "${sudo_cmd[@]}" rm -rf "$work"
    fi
}
trap cleanup EXIT
mkdir -p "$work/in/debs"
cp "${debs[@]}" "$work/in/debs/"
cp -r "$root/examples/checkwords" "$work/in/checkwords"
cp "$root/tests/install/tst_installedmodule.qml" "$work/in/"
cat >"$work/in/check.sh" <<'CHECK'
set -eux
cd /tmp/lexorn
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends ./debs/*.deb \
    cmake make g++ pkg-config man-db bash-completion hunspell-en-us qtdeclarative5-dev-tools qml-module-qttest
export HOME=/tmp/lexorn/home
mkdir -p "$HOME"

lexorn --version
lexorn list >list.txt
cat list.txt
grep -qx '  Hunspell' list.txt
grep -q '^[* ] en_US ' list.txt
status=0
echo 'A sentense with one mistake.' | lexorn check --language en_US || status=$?
test "$status" = 1

man -P cat lexorn | grep -q 'lexorn - check spelling'
# The completion is where bash-completion loads it from, and completes.
cat >complete.bash <<'COMPLETE'
. /usr/share/bash-completion/bash_completion
. "$(pkg-config --variable=completionsdir bash-completion)/lexorn"
COMP_WORDS=(lexorn che)
COMP_CWORD=1
COMP_LINE="lexorn che"
COMP_POINT=${#COMP_LINE}
_lexorn lexorn che lexorn
printf '%s\n' "${COMPREPLY[@]}"
COMPLETE
test "$(bash complete.bash | sort | tr '\n' ' ')" = "check check-words "

cmake -S checkwords -B build-cmake
cmake --build build-cmake
status=0
./build-cmake/checkwords recieve >cmake.txt || status=$?
cat cmake.txt
test "$status" = 1
grep -q 'recieve: did you mean.*receive' cmake.txt

g++ -std=c++17 -fPIC -o checkwords-pc checkwords/main.cpp $(pkg-config --cflags --libs lexorn-core)
status=0
./checkwords-pc recieve || status=$?
test "$status" = 1

# The QML module from Qt's own import path, without QML2_IMPORT_PATH.
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software qmltestrunner -input tst_installedmodule.qml
echo "test-debs: all checks passed"
CHECK

"${sudo_cmd[@]}" mmdebstrap --variant=apt \
    --customize-hook='mkdir -p "$1/tmp/lexorn"' \
    --customize-hook="copy-in $work/in/debs $work/in/checkwords $work/in/tst_installedmodule.qml $work/in/check.sh /tmp/lexorn" \
    --customize-hook='chroot "$1" sh /tmp/lexorn/check.sh' \
    bookworm "$work/root" "$mirror"
