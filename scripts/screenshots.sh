#!/usr/bin/env bash
# Takes the README screenshots from the real programs, run on an X server of
# their own (Xvfb, Qt's xcb platform) with the build's spelling backends and
# a temporary home, and writes them to docs/ as PNG files.
#
#   scripts/screenshots.sh [SHOT...]     (default: every shot; BUILD_DIR defaults to build/)
#
# SHOT_SUFFIX is added to every file name: the shots of a Qt 6 build are
# taken with BUILD_DIR=build-qt6 SHOT_SUFFIX=-qt6.
#
# Each shot is a function shot_<name> that starts a program, drives it with
# xdotool and grabs windows; add a function and its name to all_shots.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
docs=$root/docs
suffix=${SHOT_SUFFIX:-}
all_shots=(editor dialog config qmleditor qmleditorlanguages)

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

# Once more on an X server of its own, the one the X server tests use, with
# room for the settings dialog at its full size.
if [ -z "${LEXORN_SCREENSHOTS_XSERVER:-}" ]; then
    LEXORN_SCREENSHOTS_XSERVER=1 LEXORN_XVFB_SCREEN=1280x1024x24 \
        exec bash "$root/tests/shared/onxvfb.sh" bash "${BASH_SOURCE[0]}" "$@"
fi

work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The programs see only the build's backends, English, and settings and word
# lists of their own.
export QT_PLUGIN_PATH=$build/plugins
unset LC_ALL LC_MESSAGES LANGUAGE
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# start_program COMMAND...: runs a program on the X server, one at a time.
start_program() {
    LANG=en_US.UTF-8 "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# wait_window TITLE: prints the id of the visible window whose title matches.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "screenshots.sh: no window \"$1\" appeared" >&2
    cat "$work/program.log" >&2
    return 1
}

# grab_window ID NAME: docs/NAME.png from one window.
grab_window() {
    import -window "$1" "$docs/$2$suffix.png"
    echo "wrote docs/$2$suffix.png"
}

# grab_area ID NAME: docs/NAME.png from the screen area of window ID, with
# whatever lies above it (menus are windows of their own).
grab_area() {
    local x y width height
    eval "$(xdotool getwindowgeometry --shell "$1")"
    x=$X y=$Y width=$WIDTH height=$HEIGHT
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$docs/$2$suffix.png"
    echo "wrote docs/$2$suffix.png"
}

sample=$work/sample.txt
cat >"$sample" <<'TEXT'
This editor underlines misspelled words while you type. Right-click a word such as recieve to see what the dictionary suggests.

The spell-check dialog walks through the whole documnet, one unknown word at a time, and the settings dialog chooses the languages.
TEXT

# start_editor: the editor on the sample text, ready for keys.
start_editor() {
    start_program "$build/examples/editor/editor" -geometry 820x520+0+0 "$sample"
    editor_window=$(wait_window "Lexorn Editor")
    xdotool windowfocus --sync "$editor_window"
    sleep 1.5
}

shot_editor() {
    start_editor
    # Put the caret inside "recieve" and open the context menu from the keyboard.
    local prefix
    prefix=$(head -n 1 "$sample")
    prefix=${prefix%%recieve*}
    xdotool key ctrl+Home
    xdotool key --repeat $((${#prefix} + 3)) --delay 5 Right
    sleep 1
    xdotool key Menu
    sleep 1
    grab_area "$editor_window" editor
    stop_program
}

shot_dialog() {
    start_editor
    xdotool key F7
    grab_window "$(wait_window "Check Spelling")" dialog
    stop_program
}

shot_config() {
    start_editor
    xdotool key alt+s Return
    grab_window "$(wait_window "Spell Checking Configuration")" config
    stop_program
}

# start_qmleditor: the QML editor on a sample text, its window in
# $qmleditor_window, the caret in the text and the pointer on the settings.
start_qmleditor() {
    local text=$work/qmleditor.txt
    cat >"$text" <<'TEXT'
Speling mistakes are underlined as you type, liek this.

The menu offers what the dictionary suggests for the word, and the pane on the right edits the settings the widgets use too.
TEXT
    # The QML module of this build, drawn without OpenGL.
    export QML2_IMPORT_PATH=$build/qml QT_QUICK_BACKEND=software
    start_program "$build/examples/qmleditor/qmleditor" "$text"
    qmleditor_window=$(wait_window "Lexorn QML Editor")
    # No window manager: the keys go to the window under the pointer, which
    # then rests on the settings pane, away from the menu.
    xdotool mousemove --window "$qmleditor_window" 200 300 click 1 mousemove --window "$qmleditor_window" 700 420
    sleep 1.5
}

shot_qmleditor() {
    start_qmleditor
    # The caret inside "Speling", then the context menu from the keyboard.
    xdotool key ctrl+Home Right Right Right Menu
    sleep 1
    grab_area "$qmleditor_window" qmleditor
    stop_program
}

shot_qmleditorlanguages() {
    start_qmleditor
    # The language box, at the right of the pane, clicked open.
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$qmleditor_window")"
    xdotool mousemove --window "$qmleditor_window" $((WIDTH - 120)) 166 click 1
    sleep 1
    grab_area "$qmleditor_window" qmleditor-languages
    stop_program
}

mkdir -p "$docs"
shots=("$@")
[ ${#shots[@]} -gt 0 ] || shots=("${all_shots[@]}")
for shot in "${shots[@]}"; do
    "shot_$shot"
done
