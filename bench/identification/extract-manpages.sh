#!/bin/sh
# Renders Debian's translated manual pages (manpages-de, -es, -fr, -it, -nl,
# -pl, -pt-br, -ru and friends) as plain text, one file per language, plus
# the English originals of the same pages, so that the identification
# benchmark can pick its labelled sentences, fragments and words from text
# that is not the trigram corpus.
#
# Usage: extract-manpages.sh OUTPUT_DIR [PAGES_PER_LANGUAGE]
# Writes OUTPUT_DIR/<language>.txt (de, en, es, fr, it, nl, pl, pt, ru); the
# pages of each language are taken in name order from sections 1, 5 and 8.
set -eu

out=${1:?usage: extract-manpages.sh OUTPUT_DIR [PAGES_PER_LANGUAGE]}
limit=${2:-150}
man=/usr/share/man
languages="de:de es:es fr:fr it:it nl:nl pl:pl pt:pt_BR ru:ru"

export LC_ALL=C.UTF-8 MANWIDTH=10000
pages="$out/pages"
rm -rf "$pages"
mkdir -p "$pages"

list="$pages/list"
: >"$list"
for entry in $languages; do
    language=${entry%%:*}
    folder=$man/${entry#*:}
    [ -d "$folder" ] || { echo "extract-manpages.sh: $folder is missing" >&2; exit 1; }
    mkdir -p "$pages/$language" "$pages/en"
    find "$folder/man1" "$folder/man5" "$folder/man8" -name '*.gz' 2>/dev/null | sort | head -n "$limit" |
        while read -r page; do
            name=$(basename "$page" .gz)
            section=$(basename "$(dirname "$page")")
            printf '%s %s\n' "$page" "$pages/$language/$name.txt" >>"$list"
            if [ -f "$man/$section/$name.gz" ]; then
                printf '%s %s\n' "$man/$section/$name.gz" "$pages/en/$name.txt" >>"$list"
            fi
        done
done

sort -u "$list" | while read -r source target; do
    printf '%s\0%s\0' "$source" "$target"
done | xargs -0 -n 2 -P "$(nproc)" sh -c \
    'man -l "$0" 2>/dev/null | col -b -x | tr -s " " >"$1" || :'

for language in de en es fr it nl pl pt ru; do
    : >"$out/$language.txt"
    for file in "$pages/$language"/*.txt; do
        cat "$file" >>"$out/$language.txt"
        printf '\n\n' >>"$out/$language.txt"
    done
done
rm -rf "$pages"
