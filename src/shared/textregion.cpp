/*
 * Holds a set of text positions in m_ranges as half-open ranges, kept sorted and never overlapping
 * or touching. add() depends on that order for its binary search, and firstFrom() for its scan.
 * remove() and followEdit() keep it by walking the old ranges in order and building a new list.
 */
#include "textregion_p.h"

#include <algorithm>

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
namespace LEXORN_ASYOUTYPE_NAMESPACE {
#endif

void TextRegion::add(int from, int to)
{
    if (from >= to)
        return;
    // The ranges that touch [from, to) merge with it.
    auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), from,
                                  [](const QPair<int, int> &range, int position) { return range.second < position; });
    auto last = first;
    while (last != m_ranges.end() && last->first <= to) {
        from = qMin(from, last->first);
        to = qMax(to, last->second);
        ++last;
    }
    // Taken before erase(), which invalidates the iterators; the merged range then goes in at the
    // same place, which keeps the order.
    const int index = int(first - m_ranges.begin());
    m_ranges.erase(first, last);
    m_ranges.insert(index, {from, to});
}

void TextRegion::add(const TextRegion &other)
{
    for (const auto &range : other.m_ranges)
        add(range.first, range.second);
}

void TextRegion::remove(int from, int to)
{
    if (from >= to)
        return;
    QVector<QPair<int, int>> left;
    for (const auto &range : qAsConst(m_ranges)) {
        if (range.second <= from || range.first >= to) {
            left.append(range);
            continue;
        }
        // Both tests can hold for one range: taking [3, 5) out of [0, 9) leaves [0, 3) and [5, 9).
        if (range.first < from)
            left.append({range.first, from});
        if (range.second > to)
            left.append({to, range.second});
    }
    m_ranges = left;
}

bool TextRegion::intersects(int from, int to) const
{
    return std::any_of(m_ranges.cbegin(), m_ranges.cend(),
                       [&](const QPair<int, int> &range) { return range.first < to && range.second > from; });
}

void TextRegion::followEdit(int position, int removed, int added)
{
    // A position inside the removed text falls back to the start of the edit. With position 10,
    // removed 4 and added 1, 12 becomes 10, 14 becomes 11 and 20 becomes 17.
    const auto moved = [&](int at) {
        if (at <= position)
            return at;
        return at >= position + removed ? at - removed + added : position;
    };
    QVector<QPair<int, int>> followed;
    for (const auto &range : qAsConst(m_ranges)) {
        const QPair<int, int> shifted(moved(range.first), moved(range.second));
        if (shifted.first >= shifted.second)
            continue;
        // Ranges that were apart can meet once the text between them is gone: removing 3 units at
        // 5 turns [0, 5) and [8, 12) into [0, 9).
        if (!followed.isEmpty() && followed.last().second >= shifted.first)
            followed.last().second = qMax(followed.last().second, shifted.second);
        else
            followed.append(shifted);
    }
    m_ranges = followed;
}

int TextRegion::firstFrom(int from) const
{
    if (m_ranges.isEmpty())
        return -1;
    // With [2, 5) and [8, 9), 3 gives 3, 6 gives 8, and 9 wraps round to 2.
    for (const auto &range : m_ranges) {
        if (range.second > from)
            return qMax(range.first, from);
    }
    return m_ranges.first().first;
}

#ifdef LEXORN_ASYOUTYPE_NAMESPACE
} // namespace LEXORN_ASYOUTYPE_NAMESPACE
#endif
