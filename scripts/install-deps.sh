#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Lexorn needs,
# and those named as arguments (other scripts' own, such as arm64 ones).
# QT_MAJOR=6 adds what the Qt 6 build and its tests need.
# Installs only what is missing, so it is safe to run again.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git
    # Qt 5
    qtbase5-dev qtdeclarative5-dev qttools5-dev qttools5-dev-tools
    # tests and benchmarks
    libgtest-dev libbenchmark-dev
    # translation tests (a system locale of their own), the X server tests and the README screenshots
    qtbase5-private-dev xvfb xdotool imagemagick
    # Qt's own catalogs, which the editor example loads for its standard buttons
    qttranslations5-l10n
    # the QML plug-in: its type dump, its QML tests and the QML example
    qtdeclarative5-dev-tools qml-module-qtquick2 qml-module-qttest qml-module-qtquick-window2
    qml-module-qtquick-controls2 qml-module-qtquick-templates2 qml-module-qtquick-layouts
    # fuzzing (libFuzzer comes with Clang's runtime libraries)
    clang libclang-rt-14-dev
    # spelling engines and their dictionaries
    libhunspell-dev hunspell libnuspell-dev libicu-dev libaspell-dev aspell-en aspell-de aspell-fr
    hunspell-en-us hunspell-en-gb hunspell-en-au hunspell-en-ca hunspell-en-za
    hunspell-de-de hunspell-de-at hunspell-de-ch hunspell-fr hunspell-es hunspell-it
    hunspell-nl hunspell-pl hunspell-pt-br hunspell-pt-pt hunspell-ru hunspell-hu hunspell-uk
    # Thai: the dictionary, and the word breaking Qt loads at run time
    hunspell-th libthai0
    # lexorn check --mode markdown
    libmd4c-dev
    # lexorn lsp's test with a real client
    neovim
    # the Debian packages' test: a clean root to install them into; the install test's Meson build
    mmdebstrap meson
    # word lists and texts for the benchmarks, and the language guesser they compare with
    wamerican libexttextcat-dev libexttextcat-data man-db manpages
    manpages-de manpages-es manpages-fr manpages-it manpages-nl manpages-pl manpages-pt-br manpages-ru
    # bench/identification/check-detect.sh: mixing the texts, and time with peak memory
    python3 time
)

if [ "${QT_MAJOR:-5}" = 6 ]; then
    packages+=(
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-5compat-dev qt6-declarative-dev qt6-declarative-dev-tools
        qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins
        qml6-module-qtquick qml6-module-qttest qml6-module-qtquick-window qml6-module-qtquick-controls
        qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtqml qml6-module-qtqml-models
        qml6-module-qtqml-workerscript
    )
fi

packages+=("$@")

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
