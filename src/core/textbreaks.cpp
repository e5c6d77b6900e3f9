#include "textbreaks.h"

#include <QtCore/QTextBoundaryFinder>

namespace Lexorn {

class TextBreaksPrivate
{
public:
    QString text;
};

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
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) {
            const int offset = position;
            position = finder.toNextBoundary();
            if (position == -1)
                break;
            const int size = position - offset;
            if (size < 1)
                continue;
            breaks.append({offset, size});
        }
        // The boundary ending an item is passed over without looking at it.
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
