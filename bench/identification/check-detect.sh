#!/usr/bin/env bash
# Measures what language detection costs `lexorn check`: the same mixed
# German, English and French text checked with --detect and with --no-detect
# (processor time, user and system, which other work on the machine disturbs
# less than wall time; peak memory; and their ratios), at growing sizes, to
# show how the cost grows with the file.
# The text is Debian's translated manual pages (extract-manpages.sh), their
# paragraphs interleaved and repeated to the size. For each size it then lists
# the sentences `lexorn identify` puts in a language the file does not
# contain, with how often each comes.
#
# Usage: check-detect.sh BUILD_DIR [MEGABYTES...]   (default sizes: 10 20)
set -euo pipefail

build=${1:?usage: check-detect.sh BUILD_DIR [MEGABYTES...]}
shift
if [ $# -gt 0 ]; then sizes=("$@"); else sizes=(10 20); fi
lexorn="$build/tools/lexorn/lexorn"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_PLUGIN_PATH="$build/plugins"
# A home of its own, so that the run neither reads nor changes the user's settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"

"$here/extract-manpages.sh" "$work/pages" 60

# mix MEGABYTES OUTPUT: the languages' paragraphs interleaved, repeated to the size.
mix() {
    python3 - "$work/pages/de.txt" "$work/pages/en.txt" "$work/pages/fr.txt" "$@" <<'PY'
import itertools, sys
*sources, megabytes, output = sys.argv[1:]
paragraphs = [[p for p in open(s, encoding='utf-8', errors='replace').read().split('\n\n') if p.strip()]
              for s in sources]
block = '\n\n'.join(p for group in itertools.zip_longest(*paragraphs, fillvalue='') for p in group if p) + '\n\n'
target = int(megabytes) * 1024 * 1024
with open(output, 'w', encoding='utf-8') as out:
    written = 0
    while written < target:
        out.write(block)
        written += len(block.encode('utf-8'))
PY
}

# measure OPTION FILE: prints "seconds kilobytes" of one run, seconds of processor time.
measure() {
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$lexorn" check "$1" "$2" >/dev/null 2>&1 || true
    tail -n 1 "$work/time" | awk '{ print $1 + $2, $3 }'
}

printf '%6s %10s %10s %8s %12s %12s %8s\n' "MB" "detect s" "no-det s" "time x" "detect KB" "no-det KB" "mem x"
previous=""
for size in "${sizes[@]}"; do
    mix "$size" "$work/mixed.txt"
    read -r detect_s detect_kb < <(measure --detect "$work/mixed.txt")
    read -r plain_s plain_kb < <(measure --no-detect "$work/mixed.txt")
    python3 -c "print(f'{$size:6d} {$detect_s:10.2f} {$plain_s:10.2f} {$detect_s/$plain_s:8.2f} {$detect_kb:12d} {$plain_kb:12d} {$detect_kb/$plain_kb:8.2f}')"
    if [ -n "$previous" ]; then
        python3 -c "print(f'       detect time x{$detect_s/$previous:.2f} and peak memory x{$detect_kb/$previous_kb:.2f} for x{$size/$previous_size:g} the text')"
    fi
    previous=$detect_s
    previous_kb=$detect_kb
    previous_size=$size
    "$lexorn" identify - <"$work/mixed.txt" 2>/dev/null | awk -F '\t' '
        { language = $1; sub(/[_-].*/, "", language) }
        language != "de" && language != "en" && language != "fr" && $1 != "-" { print }' |
        sort | uniq -c | sort -k1,1nr -k2 >"$work/others"
    echo "       answers in a language the file does not contain: $(awk '{ n += $1 } END { print n + 0 }' "$work/others")"
    sed 's/^/       /' "$work/others"
done
