#ifndef LEXORN_SEGMENTWALKER_P_H
#define LEXORN_SEGMENTWALKER_P_H

#include "textbreaks.h"
#include "token.h"

#include <QtCore/QScopedPointer>
#include <QtCore/QString>

namespace Lexorn {

// Widens text[begin, end) to the run of non-space characters around it.
void widenToNonSpaceRun(const QString &text, int &begin, int &end);
// Whether text[begin, end) holds an "@" or a "://": a run of non-space
// characters that does is an e-mail address or URL.
bool holdsAddressMark(const QString &text, int begin, int end);

// The engine shared by the word and sentence tokenizers: segments the buffer
// lazily, once per buffer, and keeps the cached items in step with edits.
class SegmentWalker
{
public:
    enum Kind {
        WordItems = 0,
        SentenceItems = 1,
    };

    explicit SegmentWalker(Kind kind);

    void setBuffer(const QString &text);
    bool hasNext() const;
    Token next();
    void replace(int offset, int length, const QString &replacement);

    // The items of content, segmented on first use after a change of buffer.
    const TextBreaks::Spans &items() const;

    const QScopedPointer<TextBreaks> segmenter;
    QString content;
    int cursor = -1;
    mutable bool spansValid = false;
    Token current;
    const Kind kind;
    // Word walks only.
    bool insideAddress = false;
    bool skipAllCaps = false;
    // End of the run of non-space characters that insideAddress was last
    // decided for; -1 when the next word decides anew.
    int addressRunEnd = -1;
    mutable TextBreaks::Spans spans;

private:
    Q_DISABLE_COPY(SegmentWalker)
};

} // namespace Lexorn

#endif
