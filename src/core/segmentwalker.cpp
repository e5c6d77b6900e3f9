#include "segmentwalker_p.h"

namespace Lexorn {

SegmentWalker::SegmentWalker(Kind kind)
    : segmenter(new TextBreaks(QString()))
    , kind(kind)
{
}

void SegmentWalker::setBuffer(const QString &text)
{
    spansValid = false;
    cursor = -1;
    content = text;
    addressRunEnd = -1;
    // The last token pointed into the previous buffer, which may be gone now.
    current = Token();
}

const TextBreaks::Spans &SegmentWalker::items() const
{
    if (!spansValid) {
        segmenter->setText(content);
        spans = kind == WordItems ? segmenter->wordBreaks() : segmenter->sentenceBreaks();
        spansValid = true;
    }
    return spans;
}

bool SegmentWalker::hasNext() const
{
    return cursor < items().size() - 1;
}

Token SegmentWalker::next()
{
    if (!hasNext()) {
        current = Token();
        return Token();
    }
    ++cursor;
    const TextBreaks::Span item = spans.at(cursor);

    // Items may lie partly or wholly outside the buffer after edits.
    const QStringView whole(content);
    const int length = whole.size();
    const int start = qBound(0, item.offset, length);
    const qint64 itemEnd = qint64(item.offset) + item.size;
    const int end = int(qBound(qint64(start), itemEnd, qint64(length)));
    // Built whole and then stored: returning the member after storing its
    // fields one by one stalls on the store.
    const Token token {whole.mid(start, end - start), item.offset};
    current = token;
    return token;
}

void SegmentWalker::replace(int offset, int length, const QString &replacement)
{
    // Edits outside the buffer are ignored and an overlong one ends at the
    // buffer's end, so that the cached items move by what really changed.
    if (offset < 0 || offset > content.size() || length < 0)
        return;
    length = qMin(length, content.size() - offset);

    content.replace(offset, length, replacement);
    current = Token();
    addressRunEnd = -1;
    if (!spansValid)
        return;
    const int shift = length - replacement.size();
    if (shift == 0)
        return;
    for (TextBreaks::Span &item : spans) {
        if (item.offset > offset)
            item.offset -= shift;
    }
}

} // namespace Lexorn
