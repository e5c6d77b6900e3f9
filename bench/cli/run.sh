#!/usr/bin/env bash
# Measures lexorn check on large texts:
#  1. English only, one language, against Debian's `hunspell -l -d en_US` on
#     the same file: wall time and peak memory of both, and their ratios;
#  2. the same file with the Aspell backend against `aspell list -l en_US`;
#  3. where perf is installed, the share of the default backend's run spent
#     outside the spelling engine's own calls;
#  4. Markdown mode against text mode on the same Markdown file;
#  5. English, German and French mixed by paragraph, with language detection:
#     throughput, and how the time grows when the text doubles.
# Every ratio compares two runs of this one invocation, on the same file.
# Usage: bench/cli/run.sh BUILD_DIR [MEGABYTES...]   (default sizes: 10 20 40)
set -euo pipefail

build=${1:?usage: run.sh BUILD_DIR [MEGABYTES...]}
shift
if [ $# -gt 0 ]; then sizes=("$@"); else sizes=(10 20 40); fi
lexorn="$build/tools/lexorn/lexorn"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_PLUGIN_PATH="$build/plugins"
# A home of its own, so that the run neither reads nor changes the user's settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
"$lexorn" config set defaultLanguage en_US >/dev/null

# Real text: Debian's licence texts in English, its man pages in German and French.
cat /usr/share/common-licenses/* >"$work/en.txt"
for lang in de fr; do
    find "/usr/share/man/$lang/man1" -name '*.gz' | sort | sed -n 1,60p | while read -r page; do
        MANWIDTH=80 man -l "$page" 2>/dev/null | col -b
    done >"$work/$lang.txt"
done

# repeat FILE... MEGABYTES OUTPUT: the files' paragraphs interleaved, repeated to the size.
repeat() {
    python3 - "$@" <<'PY'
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

# measure COMMAND...: prints "seconds kilobytes" of one run.
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time"
}

# median COMMAND...: "seconds kilobytes" of the median of three runs by time,
# so that one run slowed by other work on the machine does not decide.
median() {
    for _ in 1 2 3; do measure "$@"; done | sort -n | sed -n 2p
}

repeat "$work/en.txt" "${sizes[0]}" "$work/english.txt"
read -r lexorn_s lexorn_kb < <(measure "$lexorn" check --language en_US --no-detect "$work/english.txt")
read -r hunspell_s hunspell_kb < <(measure hunspell -l -d en_US "$work/english.txt")
echo "One language, ${sizes[0]} MB of English:"
printf '  lexorn check  %8.2f s %8d KB\n' "$lexorn_s" "$lexorn_kb"
printf '  hunspell -l   %8.2f s %8d KB\n' "$hunspell_s" "$hunspell_kb"
python3 -c "print(f'  ratio (lexorn/hunspell): time {$lexorn_s/$hunspell_s:.2f}, peak memory {$lexorn_kb/$hunspell_kb:.2f}')"

# 2. The Aspell backend, chosen in a settings home of its own.
aspell_home="$work/aspell-home"
with_aspell=(env HOME="$aspell_home" XDG_CONFIG_HOME="$aspell_home/config" XDG_DATA_HOME="$aspell_home/data")
"${with_aspell[@]}" "$lexorn" config set defaultClient Aspell >/dev/null
read -r lexorn_aspell_s lexorn_aspell_kb < <(median "${with_aspell[@]}" "$lexorn" check --language en_US --no-detect \
    "$work/english.txt")
read -r aspell_s aspell_kb < <(median sh -c 'aspell list -l en_US <"$1"' sh "$work/english.txt")
echo "Aspell backend, ${sizes[0]} MB of English (median of three runs):"
printf '  lexorn check  %8.2f s %8d KB\n' "$lexorn_aspell_s" "$lexorn_aspell_kb"
printf '  aspell list   %8.2f s %8d KB\n' "$aspell_s" "$aspell_kb"
python3 -c "print(f'  ratio (lexorn/aspell): time {$lexorn_aspell_s/$aspell_s:.2f}')"

# 3. Samples of the default backend's run whose stack holds the engine's
# entry points (Nuspell's or Hunspell's spell, suggest and dictionary load)
# against all samples of the process.
# perf exits with the status of the check, 1 when it found misspellings.
if command -v perf >/dev/null; then
    perf record -q -F 999 --call-graph dwarf,16384 -o "$work/perf.data" \
        "$lexorn" check --language en_US --no-detect "$work/english.txt" >/dev/null 2>&1 || true
fi
if [ -s "$work/perf.data" ]; then
    # Each entry point once, at its largest share: a call tree is counted whole.
    engine=$(perf report -i "$work/perf.data" --children --sort symbol -g none 2>/dev/null | python3 -c '
import re, sys
entries = ("nuspell::v5::Dictionary::spell", "nuspell::v5::Dictionary::suggest",
           "nuspell::v5::Dictionary::load_aff_dic", "Hunspell::spell", "Hunspell::suggest", "Hunspell::Hunspell")
share = {}
for line in sys.stdin:
    fields = line.split()
    if len(fields) < 4 or not fields[0].endswith("%"):
        continue
    for entry in entries:
        if re.search(re.escape(entry) + r"(\(|$)", fields[3]):
            share[entry] = max(share.get(entry, 0.0), float(fields[0].rstrip("%")))
print(sum(share.values()))
')
    python3 -c "print(f'  default backend: {100 - $engine:.1f} % of the run outside the engine, {$engine:.1f} % in it')"
else
    echo "  default backend: share outside the engine not measured (perf is not installed or not allowed)"
fi

# 4. Markdown: Debian's own Markdown documents, repeated to the size.
find /usr/share/doc -name '*.md' -o -name '*.md.gz' | sort | while read -r document; do
    case "$document" in *.gz) gzip -dc "$document" ;; *) cat "$document" ;; esac
    printf '\n\n'
done >"$work/docs.md" 2>/dev/null || true
if [ -s "$work/docs.md" ]; then
    repeat "$work/docs.md" "${sizes[0]}" "$work/big.md"
    read -r text_s _ < <(median "$lexorn" check --language en_US --no-detect --mode text "$work/big.md")
    read -r markdown_s _ < <(median "$lexorn" check --language en_US --no-detect "$work/big.md")
    markdown_mb=$(python3 -c "print(f'{$(stat -c %s "$work/big.md")/1048576:.1f}')")
    echo "Markdown, $markdown_mb MB of Debian's documents (median of three runs):"
    printf '  --mode text      %8.2f s\n' "$text_s"
    printf '  --mode markdown  %8.2f s\n' "$markdown_s"
    python3 -c "print(f'  ratio (markdown/text): time {$markdown_s/$text_s:.2f}')"
fi

echo "Three languages with detection:"
previous=""
for size in "${sizes[@]}"; do
    repeat "$work/en.txt" "$work/de.txt" "$work/fr.txt" "$size" "$work/mixed.txt"
    bytes=$(stat -c %s "$work/mixed.txt")
    read -r seconds kb < <(measure "$lexorn" check --detect "$work/mixed.txt")
    growth=""
    if [ -n "$previous" ]; then
        growth=$(python3 -c "print(f'  x{$seconds/$previous:.2f} time per doubling')")
    fi
    python3 -c "print(f'  {$size:4d} MB: {$seconds:8.2f} s, {$bytes/1048576/$seconds:6.2f} MB/s, {$kb} KB peak')"
    [ -n "$growth" ] && echo "$growth"
    previous=$seconds
done
