#ifndef LEXORN_WORDTOKENIZER_H
#define LEXORN_WORDTOKENIZER_H

#include <LexornCore/abstracttokenizer.h>
#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>

namespace Lexorn {

class SegmentWalker;

/**
 * Yields the words of a buffer and tells whether the word last returned
 * should be handed to a speller: words in e-mail addresses and URLs, words
 * not starting with a letter and, on request, all-uppercase words are not.
 *
 * An address or URL is the whole run of non-space characters around an "@"
 * or a "://"; it never reaches into the next buffer.
 */
class LEXORNCORE_EXPORT WordTokenizer : public AbstractTokenizer
{
public:
    explicit WordTokenizer(const QString &text = QString());
    ~WordTokenizer() override;

    void setBuffer(const QString &text) override;
    bool hasNext() const override;
    Token next() override;
    QString buffer() const override;
    void replace(int offset, int length, const QString &replacement) override;

    /// When set, words without a lowercase letter are not spell-checkable.
    void setIgnoreUppercase(bool ignore);
    /// Whether the token last returned by next() should be checked.
    bool isSpellcheckable() const;

private:
    Q_DISABLE_COPY(WordTokenizer)
    const QScopedPointer<SegmentWalker> d;
};

} // namespace Lexorn

#endif
