#!/usr/bin/env bash
# Runs a command against an X server of its own (Xvfb on a free display) with
# Qt's xcb platform, so that what it grabs is what a screen would show.
# LEXORN_XVFB_SCREEN sets the screen's size and depth (default 1024x768x24).
set -euo pipefail

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${LEXORN_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }

DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
