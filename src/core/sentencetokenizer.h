#ifndef LEXORN_SENTENCETOKENIZER_H
#define LEXORN_SENTENCETOKENIZER_H

#include <LexornCore/abstracttokenizer.h>
#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>

namespace Lexorn {

class SegmentWalker;

/**
 * Yields the sentences of a buffer. They cover the whole buffer: the spaces
 * after a sentence's final punctuation belong to that sentence.
 *
 * A sentence never ends inside an e-mail address or URL, the run of
 * non-space characters around an "@" or a "://", even after a "?" or "!"
 * in it.
 */
class LEXORNCORE_EXPORT SentenceTokenizer : public AbstractTokenizer
{
public:
    explicit SentenceTokenizer(const QString &text = QString());
    ~SentenceTokenizer() override;

    void setBuffer(const QString &text) override;
    bool hasNext() const override;
    Token next() override;
    QString buffer() const override;
    void replace(int offset, int length, const QString &replacement) override;

private:
    Q_DISABLE_COPY(SentenceTokenizer)
    const QScopedPointer<SegmentWalker> d;
};

} // namespace Lexorn

#endif
