#!/usr/bin/env bash
# bench/backends and bench/highlighter built against Qt 6 against the same
# built against Qt 5, in one run: the two builds take turns, round by round
# (the first to go alternates), and each of Lexorn's own figures is printed
# as the median of its rounds and the Qt 6 / Qt 5 ratio (above 1: Qt 6 takes
# more time or memory).
#
#   bash bench/qtmajors.sh [ROUNDS]    (default 2; BUILD_DIR default build/,
#                                       QT6_BUILD_DIR default build-qt6/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build5=${BUILD_DIR:-$root/build}
build6=${QT6_BUILD_DIR:-$root/build-qt6}
rounds=${1:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # BUILD MAJOR ROUND
    for bench in backends highlighter; do
        HOME=$work/home$2 QT_QPA_PLATFORM=offscreen "$1/bench/$bench/bench_$bench" \
            >"$work/$bench.qt$2.$3" 2>/dev/null
    done
}

for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    mkdir -p "$work/home5" "$work/home6"
    if [ $((round % 2)) = 1 ]; then
        run "$build5" 5 "$round"
        run "$build6" 6 "$round"
    else
        run "$build6" 6 "$round"
        run "$build5" 5 "$round"
    fi
done

python3 - "$work" "$rounds" <<'EOF'
import re, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
# Lexorn's figures only: "Lexorn 653.1 ns/word", "lexorn    115.4 ms", "lexorn    4.7 us".
figure = re.compile(r'\b[Ll]exorn\s+([0-9.]+)\s*(ns/word|ms/word|ms|us|kB)')
for bench in ('backends', 'highlighter'):
    print('== bench_' + bench)
    values = {}
    order = []
    for major in (5, 6):
        for r in range(1, rounds + 1):
            section = ''
            for line in open(f'{work}/{bench}.qt{major}.{r}', encoding='utf-8'):
                if line.startswith('=='):
                    section = line.strip('= \n')
                    if section.startswith('Suggestion quality'):
                        section = None
                    continue
                if section is None:
                    continue
                label = line.split(':')[0].strip()
                for n, m in enumerate(figure.finditer(line)):
                    key = (section, label, n, m.group(2))
                    if key not in values:
                        values[key] = {5: [], 6: []}
                        order.append(key)
                    values[key][major].append(float(m.group(1)))
    for key in order:
        q5, q6 = values[key][5], values[key][6]
        if not q5 or not q6:
            continue
        m5, m6 = statistics.median(q5), statistics.median(q6)
        name = (key[0] + ': ' if key[0] else '') + key[1] + (' (worst)' if key[2] else '')
        ratio = m6 / m5 if m5 else float('nan')
        print(f'{name[:70]:70} Qt5 {m5:10.1f} {key[3]:7} Qt6 {m6:10.1f}  Qt6/Qt5 {ratio:5.2f}')
EOF
