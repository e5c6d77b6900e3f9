/*
 * Counts lines, columns and characters by scanning forward, with totals that carry over from chunk
 * to chunk. beginChunk() resets only the place within the chunk, so finishChunk() must come before
 * it, or the unscanned rest is left out of the totals.
 */
#include "textposition.h"

void TextPosition::beginChunk(const QString &chunk)
{
    m_chunk = chunk;
    m_scanned = 0;
}

TextPosition::Location TextPosition::locate(int position)
{
    advanceTo(position);
    return {m_line, m_column, m_offset};
}

void TextPosition::finishChunk()
{
    advanceTo(m_chunk.size());
    m_chunk.clear();
    m_scanned = 0;
}

void TextPosition::advanceTo(int position)
{
    // A position before the scanned part is raised to m_scanned, so nothing is counted twice.
    position = qBound(m_scanned, position, m_chunk.size());
    const QChar *text = m_chunk.constData();
    for (int i = m_scanned; i < position; ++i) {
        const QChar c = text[i];
        // The second half of a surrogate pair is part of the same character.
        if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue;
        ++m_offset;
        if (c == QLatin1Char('\n')) {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
    }
    m_scanned = position;
}
