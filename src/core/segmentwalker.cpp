#include "segmentwalker_p.h"

namespace Lexorn {

void widenToNonSpaceRun(const QString &text, int &begin, int &end)
{
    while (begin > 0 && !text.at(begin - 1).isSpace())
        --begin;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
}

bool holdsAddressMark(const QString &text, int begin, int end)
{
    const QChar *chars = text.constData();
    for (int i = begin; i < end; ++i) {
        if (chars[i] == QLatin1Char('@'))
            return true;
        if (chars[i] == QLatin1Char(':') && i + 2 < end && chars[i + 1] == QLatin1Char('/')
            && chars[i + 2] == QLatin1Char('/'))
            return true;
    }
    return false;
}

namespace {

// The sentence rules break after the "?" or "!" of a query string, and the
// word walk of the next sentence would then check the rest of the URL as
// words. So a break inside a run of non-space characters that is an address
// joins the sentences around it. Each run is scanned once, however many
// breaks fall in it.
void joinSentencesInsideAddresses(const QString &text, TextBreaks::Spans &sentences)
{
    int kept = 0;
    int runEnd = -1;
    bool runIsAddress = false;
    for (int i = 0; i < sentences.size(); ++i) {
        const TextBreaks::Span sentence = sentences.at(i);
        const int at = sentence.offset;
        if (kept > 0) {
            TextBreaks::Span &previous = sentences[kept - 1];
            if (previous.offset + previous.size == at && !text.at(at - 1).isSpace() && !text.at(at).isSpace()) {
                if (at >= runEnd) {
                    int runBegin = at;
                    runEnd = at;
                    widenToNonSpaceRun(text, runBegin, runEnd);
                    runIsAddress = holdsAddressMark(text, runBegin, runEnd);
                }
                if (runIsAddress) {
                    previous.size += sentence.size;
                    continue;
                }
            }
        }
        sentences[kept++] = sentence;
    }
    sentences.erase(sentences.begin() + kept, sentences.end());
}

} // namespace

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
        if (kind == WordItems) {
            spans = segmenter->wordBreaks();
        } else {
            spans = segmenter->sentenceBreaks();
            joinSentencesInsideAddresses(content, spans);
        }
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
