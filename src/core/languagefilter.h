#ifndef LEXORN_LANGUAGEFILTER_H
#define LEXORN_LANGUAGEFILTER_H

#include <LexornCore/abstracttokenizer.h>
#include <LexornCore/lexorncore_export.h>

#include <QtCore/QScopedPointer>

namespace Lexorn {

class LanguageFilterPrivate;

/**
 * Wraps another tokenizer, usually a SentenceTokenizer, and tells for the
 * item it returned last in which language it is written and whether a
 * dictionary can check it. Each item's language is the first hint for the
 * next one, the stored default language the second; the items walked so
 * far, over every buffer, are one text, whose latest languages are asked
 * first (see GuessLanguage::identify()).
 */
class LEXORNCORE_EXPORT LanguageFilter : public AbstractTokenizer
{
public:
    /// Takes ownership of @p tokenizer.
    explicit LanguageFilter(AbstractTokenizer *tokenizer);
    /// Works on the same wrapped tokenizer as @p other, which stays alive
    /// until the last filter using it is gone.
    LanguageFilter(const LanguageFilter &other);
    ~LanguageFilter() override;

    LanguageFilter &operator=(const LanguageFilter &other) = delete;

    void setBuffer(const QString &text) override;
    bool hasNext() const override;
    Token next() override;
    QString buffer() const override;
    void replace(int offset, int length, const QString &replacement) override;

    /// The dictionary code for the current item; identified on first request.
    QString language() const;
    /// Whether a dictionary exists for language().
    bool isSpellcheckable() const;

private:
    const QScopedPointer<LanguageFilterPrivate> d;
};

} // namespace Lexorn

#endif
