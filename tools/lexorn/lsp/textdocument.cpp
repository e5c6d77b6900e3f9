/*
 * Keeps a text together with the offsets where its lines start, and converts between protocol
 * positions and UTF-16 offsets by way of that index. A line is found by binary search, and the
 * character in it is then counted in the agreed encoding. Every change of the text must bring the
 * index up to date: setText() builds it anew, while replace() rescans only the lines near the edit
 * and shifts the later ones.
 */
#include "textdocument.h"

#include <algorithm>

namespace {

// How many units of @p encoding the character starting at text[i] takes,
// and how many code units it spans.
int unitsOf(const QString &text, int i, TextDocument::Encoding encoding, int *codeUnits)
{
    const QChar c = text.at(i);
    const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    *codeUnits = pair ? 2 : 1;
    switch (encoding) {
    case TextDocument::Utf16:
        return *codeUnits;
    case TextDocument::Utf32:
        return 1;
    case TextDocument::Utf8:
        break;
    }
    if (pair)
        return 4;
    // A surrogate without its partner falls in the last range and counts as three bytes.
    return c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
}

} // namespace

TextDocument::TextDocument(const QString &text, int version)
    : m_text(text)
    , m_version(version)
{
    indexLines();
}

void TextDocument::setText(const QString &text)
{
    m_text = text;
    indexLines();
}

int TextDocument::lineOf(int offset) const
{
    return int(std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset) - m_lineStarts.cbegin()) - 1;
}

void TextDocument::replace(int from, int to, const QString &text)
{
    // Only the lines around the edit are looked at again: from the one
    // before it, whose "\r" may meet a "\n" of the new text, to the start
    // of the second line after it, before which nothing can change.
    const int first = qMax(0, lineOf(from) - 1);
    // Both line numbers come from the old index, so they must be taken before the text changes.
    const int last = lineOf(to) + 2;
    const int delta = text.size() - (to - from);
    m_text.replace(from, to - from, text);
    QVector<int> tail = last < m_lineStarts.size() ? m_lineStarts.mid(last) : QVector<int>();
    m_lineStarts.resize(first + 1);
    // Replacing "b" in "a\nb\nc\nd" by "xyz" has delta 2: the start 6 moves to 8, and the scan
    // from 0 finds 2 and 6 again.
    for (int &start : tail)
        start += delta;
    if (tail.isEmpty()) {
        scanLines(m_lineStarts.constLast(), m_text.size() + 1);
    } else {
        // The limit is exclusive, so the first start of the tail is not added twice.
        scanLines(m_lineStarts.constLast(), tail.constFirst());
        m_lineStarts += tail;
    }
}

void TextDocument::indexLines()
{
    m_lineStarts.clear();
    m_lineStarts.append(0);
    // One past the size, so that "a\n" gets a second, empty line starting at 2.
    scanLines(0, m_text.size() + 1);
}

void TextDocument::scanLines(int from, int to)
{
    const QChar *chars = m_text.constData();
    const int size = m_text.size();
    for (int i = from; i < qMin(to, size); ++i) {
        const ushort u = chars[i].unicode();
        if (u == '\n') {
            if (i + 1 < to)
                m_lineStarts.append(i + 1);
        } else if (u == '\r') {
            if (i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
                ++i;
            if (i + 1 < to)
                m_lineStarts.append(i + 1);
        }
    }
}

int TextDocument::lineEnd(int line) const
{
    if (line + 1 >= m_lineStarts.size())
        return m_text.size();
    int end = m_lineStarts.at(line + 1) - 1;
    // "a\r\nb" has starts 0 and 3: end is first 2, then 1, before the "\r". The first test keeps
    // an empty line from looking at the character before it.
    if (end > m_lineStarts.at(line) && m_text.at(end) == QLatin1Char('\n') && m_text.at(end - 1) == QLatin1Char('\r'))
        --end;
    return end;
}

int TextDocument::offsetAt(Position position, Encoding encoding) const
{
    if (position.line < 0)
        return 0;
    if (position.line >= m_lineStarts.size())
        return m_text.size();
    const int start = m_lineStarts.at(position.line);
    const int end = lineEnd(position.line);
    // 64 bits, since a huge character number from the client would overflow an int once the start
    // is added.
    if (encoding == Utf16)
        return int(qBound(qint64(start), qint64(start) + position.character, qint64(end)));
    int offset = start;
    int units = 0;
    // A position inside a character moves to its end: in UTF-8, character 1 of "é" gives offset 1,
    // past the letter.
    while (offset < end && units < position.character) {
        int codeUnits = 0;
        units += unitsOf(m_text, offset, encoding, &codeUnits);
        offset += codeUnits;
    }
    return qMin(offset, end);
}

TextDocument::Position TextDocument::positionAt(int offset, Encoding encoding) const
{
    offset = qBound(0, offset, m_text.size());
    const int line = lineOf(offset);
    const int start = m_lineStarts.at(line);
    if (encoding == Utf16)
        return {line, offset - start};
    int units = 0;
    for (int i = start; i < offset;) {
        int codeUnits = 0;
        units += unitsOf(m_text, i, encoding, &codeUnits);
        i += codeUnits;
    }
    return {line, units};
}
