#!/usr/bin/env bash
# Checks that the Qt 5 and the Qt 6 builds live together: on one home they
# share the stored settings, the personal word lists and the trigram file
# layout; installed into one prefix, no file of one replaces a file of the
# other, and an application of each major builds through its CMake package
# and its pkg-config file and finds its own backends, catalogs and QML module.
#
# Needs both builds: BUILD_DIR (default build/) and QT6_BUILD_DIR (default
# build-qt6/), as scripts/test.sh and QT_MAJOR=6 scripts/test.sh make them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build5=${BUILD_DIR:-$root/build}
build6=${QT6_BUILD_DIR:-$root/build-qt6}
for build in "$build5" "$build6"; do
    [ -f "$build/CMakeCache.txt" ] || { echo "test-qt-majors.sh: $build is not built" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME LD_LIBRARY_PATH QT_PLUGIN_PATH QML2_IMPORT_PATH QML_IMPORT_PATH PKG_CONFIG_PATH

fail() {
    echo "test-qt-majors.sh: $*" >&2
    exit 1
}

# cache_value BUILD NAME: a value of the build's CMake cache.
cache_value() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

lexorn5() { QT_PLUGIN_PATH=$build5/plugins "$build5/tools/lexorn/lexorn" "$@"; }
lexorn6() { QT_PLUGIN_PATH=$build6/plugins "$build6/tools/lexorn/lexorn6" "$@"; }

# known TOOL WORD: TOOL finds WORD correct in American English.
known() {
    "$1" check-words -l en_US "$2" >/dev/null
}

echo "== stored formats shared on one home"
lexorn6 add -l en_US zorblüx >/dev/null
known lexorn5 zorblüx || fail "a word added under Qt 6 is unknown to Qt 5"
lexorn5 add -l en_US quxleñ >/dev/null
known lexorn6 quxleñ || fail "a word added under Qt 5 is unknown to Qt 6"
lexorn5 personal remove -l en_US zorblüx >/dev/null
! known lexorn6 zorblüx || fail "a word removed under Qt 5 is still known to Qt 6"
known lexorn6 quxleñ || fail "removing one word under Qt 5 lost another for Qt 6"

lexorn6 config set ignore 'Straße,Qt' >/dev/null
lexorn5 config set preferredLanguages 'de_DE,en_US' >/dev/null
lexorn5 config set checkUppercase false >/dev/null
[ "$(lexorn5 config)" = "$(lexorn6 config)" ] || fail "the two builds read different settings from one file:
$(diff <(lexorn5 config) <(lexorn6 config) || true)"
lexorn5 config | grep -qx 'ignore=Qt,Straße' || fail "the ignore list written under Qt 6 reads wrong under Qt 5"

# Each build compiles its models into its library; one layout means the same
# bytes, and the same languages found.
cmp "$build5/src/trigrams/trigrams.map" "$build6/src/trigrams/trigrams.map" ||
    fail "the two builds write different trigram files"
diff <(lexorn5 identify - <"$root/examples/texts/sample.txt") <(lexorn6 identify - <"$root/examples/texts/sample.txt") ||
    fail "the two builds identify the sample text differently"

echo "== both installed in one prefix"
for major in 5 6; do
    build_var=build$major
    cmake --install "${!build_var}" --prefix "$work/alone$major" >/dev/null
    (cd "$work/alone$major" && find . -type f -o -type l | sort) >"$work/files$major"
done
clashes=$(comm -12 "$work/files5" "$work/files6")
[ -z "$clashes" ] || fail "files both builds install:
$clashes"
prefix=$work/prefix
cmake --install "$build5" --prefix "$prefix" >/dev/null
cmake --install "$build6" --prefix "$prefix" >/dev/null

for major in 5 6; do
    build_var=build$major
    build=${!build_var}
    if [ "$major" = 6 ]; then name=lexorn6 package=Lexorn6; else name=lexorn package=Lexorn; fi
    plugindir=$(cache_value "$build" LEXORN_INSTALL_PLUGINDIR)
    qmldir=$(cache_value "$build" LEXORN_INSTALL_QMLDIR)
    pkgconfigdir=$(cache_value "$build" LEXORN_INSTALL_PKGCONFIGDIR)
    qt_bin=$(cache_value "$build" LEXORN_INSTALLED_QMLTESTRUNNER)

    # Its own backends, from its own plug-in folder.
    log=$(QT_DEBUG_PLUGINS=1 "$prefix/bin/$name" list 2>&1)
    grep -q "$prefix/$plugindir/tavik$major/lexorn/lexorn_hunspell.so\" loaded library\|loaded library \"$prefix/$plugindir/tavik$major/lexorn/lexorn_hunspell.so" <<<"$log" ||
        fail "$name does not load its Hunspell backend from $plugindir:
$log"
    grep -q "tavik$((11 - major))" <<<"$log" && fail "$name looks into the other major's backends"

    # Its own catalogs.
    for language in de fr; do
        [ -f "$prefix/share/locale/$language/LC_MESSAGES/lexorn${major}_qt.qm" ] ||
            fail "no $language catalog for Qt $major"
    done

    # An application through the CMake package and through pkg-config.
    cmake -S "$root/examples/checkwords" -B "$work/cmake$major" -G Ninja "-DCMAKE_PREFIX_PATH=$prefix" \
        "-DLEXORN_PACKAGE=$package" >/dev/null
    cmake --build "$work/cmake$major" >/dev/null
    export PKG_CONFIG_PATH=$prefix/$pkgconfigdir
    # shellcheck disable=SC2046
    g++ -std=c++17 -fPIC -o "$work/pkgconfig$major" "$root/examples/checkwords/main.cpp" \
        $(pkg-config --cflags --libs "$name-core")
    unset PKG_CONFIG_PATH
    for program in "$work/cmake$major/checkwords" "$work/pkgconfig$major"; do
        out=$(LD_LIBRARY_PATH=$prefix/lib "$program" recieve 2>&1) && fail "$program found \"recieve\" correct"
        grep -q "recieve: did you mean" <<<"$out" || fail "$program gave no suggestion: $out"
        ldd "$program" | grep -q "lib${name}core\.so" || fail "$program is not linked to lib${name}core"
        ldd "$program" | grep -q "libQt$((11 - major))Core" && fail "$program links the other major's Qt"
    done

    # Its own QML module.
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
        "$qt_bin" -import "$prefix/$qmldir" -input "$root/tests/install/tst_installedmodule.qml" >"$work/qml$major.log" 2>&1 ||
        fail "the QML module of Qt $major does not load:
$(cat "$work/qml$major.log")"
done
echo "test-qt-majors.sh: passed"
