#!/usr/bin/env bash
# `lexorn check --suggest 3` against `lexorn check` on the same 1 MB English
# file with about 2,000 real misspellings (target: at most 2 times), in
# alternating rounds, the median of each.
#
# The file is Debian's licence texts, repeated to 1 MB, where words are
# replaced by their misspellings from lintian's list (a held-out list, see
# fetch-lists.sh): each occurrence of a word the list has misspellings for
# is replaced with the same chance, each by one of its misspellings, chosen
# by a hash of its place.
#
# Usage: bench/suggestions/check-suggest.sh BUILD_DIR [ROUNDS]   (default: 5)
set -euo pipefail

build=${1:?usage: check-suggest.sh BUILD_DIR [ROUNDS]}
rounds=${2:-5}
cmake --build "$build" --target lexorn lexorn_combining
"$(dirname "$0")/fetch-lists.sh" "$build"
lexorn="$build/tools/lexorn/lexorn"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_PLUGIN_PATH="$build/plugins"
# A home of its own, so that the run neither reads nor changes the user's settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
"$lexorn" config set defaultLanguage en_US >/dev/null

python3 - "$build/bench/suggestions/data/lintian.tsv" "$work/text.txt" <<'PY'
import re, sys, zlib, glob
pairs, output = sys.argv[1:]
misspellings = {}
for line in open(pairs, encoding='utf-8'):
    bad, *goods = line.rstrip('\n').split('\t')
    for good in goods:
        if ' ' not in good:
            misspellings.setdefault(good.lower(), []).append(bad)
licences = ''.join(open(path, encoding='utf-8', errors='replace').read()
                   for path in sorted(glob.glob('/usr/share/common-licenses/*')))
text = (licences * (1024 * 1024 // len(licences.encode('utf-8')) + 1)).encode('utf-8')[:1024 * 1024]
text = text.decode('utf-8', errors='ignore')
word = re.compile(r'[A-Za-z]+')
wanted = 2000
candidates = sum(1 for match in word.finditer(text) if match.group().lower() in misspellings)
def replace(match):
    found = match.group()
    choices = misspellings.get(found.lower())
    place = zlib.crc32(str(match.start()).encode())
    if not choices or place % candidates >= wanted:
        return found
    bad = choices[place % len(choices)]
    return bad.capitalize() if found[0].isupper() else bad
with open(output, 'w', encoding='utf-8') as out:
    out.write(word.sub(replace, text))
PY

# seconds COMMAND...: processor time of one run, in seconds.
seconds() {
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" >"$work/out" 2>/dev/null || true
    tail -n 1 "$work/time" | awk '{ print $1 + $2 }'
}

plain=()
suggesting=()
for ((round = 0; round < rounds; ++round)); do
    if ((round % 2 == 0)); then
        plain+=("$(seconds "$lexorn" check -l en_US "$work/text.txt")")
        suggesting+=("$(seconds "$lexorn" check -l en_US --suggest 3 "$work/text.txt")")
    else
        suggesting+=("$(seconds "$lexorn" check -l en_US --suggest 3 "$work/text.txt")")
        plain+=("$(seconds "$lexorn" check -l en_US "$work/text.txt")")
    fi
done
findings=$("$lexorn" check -l en_US "$work/text.txt" | wc -l || true)
distinct=$("$lexorn" check -l en_US --json "$work/text.txt" | python3 -c '
import json, sys
print(len({json.loads(line)["word"] for line in sys.stdin if line.strip()}))' || true)
median() {
    printf '%s\n' "$@" | sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}
plain_median=$(median "${plain[@]}")
suggesting_median=$(median "${suggesting[@]}")
echo "1 MB of English, $findings misspellings found ($distinct distinct), median of $rounds rounds (processor time):"
echo "  lexorn check:               $plain_median s"
echo "  lexorn check --suggest 3:   $suggesting_median s"
awk -v a="$suggesting_median" -v b="$plain_median" 'BEGIN { printf "  ratio: %.2f x check (target <= 2)\n", a / b }'
