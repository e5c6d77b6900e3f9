#ifndef LEXORN_ABSTRACTTOKENIZER_H
#define LEXORN_ABSTRACTTOKENIZER_H

#include <LexornCore/lexorncore_export.h>
#include <LexornCore/token.h>

#include <QtCore/QString>

namespace Lexorn {

/**
 * Walks a text buffer item by item: set a buffer, then loop on hasNext()
 * and next(). replace() edits the buffer between two next() calls; the walk
 * goes on over the edited text.
 */
class LEXORNCORE_EXPORT AbstractTokenizer
{
public:
    virtual ~AbstractTokenizer();

    virtual void setBuffer(const QString &text) = 0;
    virtual bool hasNext() const = 0;
    /// The next item, or the empty token (position -1) once there is none.
    virtual Token next() = 0;
    /// The buffer with all replacements applied.
    virtual QString buffer() const = 0;
    virtual void replace(int offset, int length, const QString &replacement) = 0;

protected:
    AbstractTokenizer() = default;

private:
    Q_DISABLE_COPY(AbstractTokenizer)
};

} // namespace Lexorn

#endif
