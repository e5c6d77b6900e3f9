#ifndef LEXORN_TEXTBREAKS_H
#define LEXORN_TEXTBREAKS_H

#include <LexornCore/lexorncore_export.h>

#include <QtCore/QList>
#include <QtCore/QScopedPointer>
#include <QtCore/QString>

namespace Lexorn {

class TextBreaksPrivate;

/**
 * Finds where the words and sentences of a plain text lie, following the
 * Unicode segmentation rules as QTextBoundaryFinder implements them.
 * Offsets and sizes count UTF-16 code units.
 *
 * Subclasses may supply their own segmentation by overriding the two
 * virtual operations, for callers that hold them as a TextBreaks. The
 * tokenizers segment with a plain TextBreaks of their own, so an override
 * does not change what they find.
 */
class LEXORNCORE_EXPORT TextBreaks
{
public:
    /// One word or sentence: its first code unit and its length.
    struct Span {
        int offset;
        int size;
    };
    /// Items in increasing order of offset, never overlapping.
    typedef QList<Span> Spans;

    explicit TextBreaks(const QString &text);
    virtual ~TextBreaks();

    QString text() const;
    void setText(const QString &text);

    /// Segments that start a word; spaces, punctuation and symbols are left out.
    static Spans wordBreaks(const QString &text);
    /// Every segment between two sentence boundaries, so the items cover the text.
    static Spans sentenceBreaks(const QString &text);

    virtual Spans wordBreaks() const;
    virtual Spans sentenceBreaks() const;

private:
    Q_DISABLE_COPY(TextBreaks)
    const QScopedPointer<TextBreaksPrivate> d;
};

} // namespace Lexorn

Q_DECLARE_TYPEINFO(Lexorn::TextBreaks::Span, Q_PRIMITIVE_TYPE);

#endif
