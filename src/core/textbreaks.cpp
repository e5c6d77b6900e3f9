#include "textbreaks.h"

#include <QtCore/QTextBoundaryFinder>

namespace Lexorn {

class TextBreaksPrivate
{
public:
    QString text;
};

namespace {

// Qt's Thai word breaks (from libthai) mark the last break of a Thai run as
// an end but not as a start, and may place the ends of Thai words on the
// white space or punctuation next to them. So the end of a word followed by
// a Thai letter starts a word too, and a word's outer spaces and punctuation
// are not part of it. Other items never begin or end with either.
bool startsWord(const QString &text, int position, QTextBoundaryFinder::BoundaryReasons reasons)
{
    if (reasons.testFlag(QTextBoundaryFinder::StartOfItem))
        return true;
    if (!reasons.testFlag(QTextBoundaryFinder::EndOfItem) || position >= text.size())
        return false;
    const QChar c = text.at(position);
    return c.script() == QChar::Script_Thai && c.isLetter();
}

bool isOuterSeparator(QChar c)
{
    return c.isSpace() || (c.isPunct() && c.category() != QChar::Punctuation_Connector);
}

void appendTrimmed(TextBreaks::Spans &breaks, const QString &text, int begin, int end)
{
    while (begin < end && isOuterSeparator(text.at(begin)))
        ++begin;
    while (end > begin && isOuterSeparator(text.at(end - 1)))
        --end;
    if (end > begin)
        breaks.append({begin, end - begin});
}

} // namespace

TextBreaks::TextBreaks(const QString &text)
    : d(new TextBreaksPrivate)
{
    d->text = text;
}

TextBreaks::~TextBreaks() = default;

QString TextBreaks::text() const
{
    return d->text;
}

void TextBreaks::setText(const QString &text)
{
    d->text = text;
}

TextBreaks::Spans TextBreaks::wordBreaks(const QString &text)
{
    Spans breaks;
    if (text.isEmpty())
        return breaks;

    // The finder's position is tracked from its moves rather than asked for.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    const int length = text.size();
    int position = 0;
    while (position < length) {
        if (startsWord(text, position, finder.boundaryReasons())) {
            const int offset = position;
            position = finder.toNextBoundary();
            if (position == -1)
                break;
            appendTrimmed(breaks, text, offset, position);
            // The boundary ending one word may start the next: in scripts
            // written without spaces and where scripts change, words touch.
            continue;
        }
        position = finder.toNextBoundary();
        if (position == -1)
            break;
    }
    return breaks;
}

TextBreaks::Spans TextBreaks::sentenceBreaks(const QString &text)
{
    Spans breaks;
    if (text.isEmpty())
        return breaks;

    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    const int length = text.size();
    int position = 0;
    while (position < length) {
        const int offset = position;
        position = finder.toNextBoundary();
        if (position == -1)
            break;
        const int size = position - offset;
        if (size >= 1)
            breaks.append({offset, size});
    }
    return breaks;
}

TextBreaks::Spans TextBreaks::wordBreaks() const
{
    return wordBreaks(d->text);
}

TextBreaks::Spans TextBreaks::sentenceBreaks() const
{
    return sentenceBreaks(d->text);
}

} // namespace Lexorn
