#!/usr/bin/env bash
# bench/backends and bench/highlighter built against Qt 6 against the same
# built against Qt 5, in one run: the two builds take turns, round by round
# (the first to go alternates), and each figure is printed as the median of
# its rounds with the Qt 6 / Qt 5 ratio (above 1: Qt 6 takes more time or
# memory). The engines' own figures (raw, floor) show how far the machine
# alone moves a ratio. bench_backends, minutes long, runs in the first round
# only; bench_highlighter runs its checking and keystroke sections on an X
# server of its own.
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
    if [ "$3" = 1 ]; then
        HOME=$work/home$2 QT_QPA_PLATFORM=offscreen "$1/bench/backends/bench_backends" >"$work/backends.qt$2.$3" 2>/dev/null
    fi
    HOME=$work/home$2 bash "$root/tests/shared/onxvfb.sh" "$1/bench/highlighter/bench_highlighter" --rounds 1 \
        checking keystroke >"$work/highlighter.qt$2.$3" 2>/dev/null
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
import os, re, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
# Every figure with its unit: "raw 625.3 ns/word", "lexorn    115.4 ms", "with   310.0 ms".
figure = re.compile(r'([0-9][0-9.]*)\s*(ns/word|ms/word|ms|us|kB)\b')
for bench in ('backends', 'highlighter'):
    print('== bench_' + bench)
    values = {}
    order = []
    for major in (5, 6):
        for r in range(1, rounds + 1):
            path = f'{work}/{bench}.qt{major}.{r}'
            if not os.path.exists(path):
                continue
            section = ''
            for line in open(path, encoding='utf-8'):
                if line.startswith('=='):
                    section = line.strip('= \n')
                    if section.startswith('Suggestion quality'):
                        section = None
                    continue
                if section is None:
                    continue
                figures = list(figure.finditer(line))
                if not figures:
                    continue
                # The line's own name (before its colon or its first figure),
                # and for each figure the two words before it ("median: floor").
                head = line[:figures[0].start()].split(':')[0]
                head = ' '.join(head.replace(',', ' ').split())
                for n, m in enumerate(figures):
                    words = [w for w in re.findall(r"[A-Za-z][A-Za-z']*", line[:m.start()])
                             if w not in ('ns', 'ms', 'us', 'kB', 'word', 'MB', 'of')]
                    label = f'{head} [{" ".join(words[-2:])}]'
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
        name = (key[0].split(':')[0] + ': ' if key[0] else '') + key[1]
        ratio = m6 / m5 if m5 else float('nan')
        print(f'{name[:84]:84} Qt5 {m5:10.1f} {key[3]:7} Qt6 {m6:10.1f}  Qt6/Qt5 {ratio:5.2f}')
EOF
