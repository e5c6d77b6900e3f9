#include "languagefilter.h"

#include "guesslanguage.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QtCore/QSharedPointer>

namespace Lexorn {

namespace {

QString storedDefaultLanguage()
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->settings()->defaultLanguage() : QString();
}

} // namespace

class LanguageFilterPrivate
{
public:
    explicit LanguageFilterPrivate(const QSharedPointer<AbstractTokenizer> &tokenizer)
        : inner(tokenizer)
        , previousLanguage(storedDefaultLanguage())
    {
        guesser.setLimits(5, 0.1);
    }

    // The wrapped buffer may be edited or replaced through a copy of this
    // filter, which frees the text a view into it points at: the current
    // item keeps a text of its own.
    void takeItem(const Token &item)
    {
        sentenceText = item.view.toString();
        currentSentence = {QStringView(sentenceText), item.position};
    }

    // Edits the current item's own text along with the wrapped buffer.
    void followEdit(int offset, int length, const QString &replacement)
    {
        if (currentSentence.view.isNull())
            return;
        const int start = offset - currentSentence.position;
        if (start >= 0 && start < sentenceText.size() && length >= 0)
            sentenceText.replace(start, qMin(length, sentenceText.size() - start), replacement);
        currentSentence.view = QStringView(sentenceText);
    }

    // Shared with copies of the filter: the last one deletes it.
    QSharedPointer<AbstractTokenizer> inner;
    // The item next() returned last; its view points into sentenceText.
    Token currentSentence;
    QString sentenceText;
    QString sentenceLanguage;
    QString previousLanguage;
    GuessLanguage guesser;
    Speller checker;
};

LanguageFilter::LanguageFilter(AbstractTokenizer *tokenizer)
    : d(new LanguageFilterPrivate(QSharedPointer<AbstractTokenizer>(tokenizer)))
{
}

LanguageFilter::LanguageFilter(const LanguageFilter &other)
    : AbstractTokenizer()
    , d(new LanguageFilterPrivate(other.d->inner))
{
    d->takeItem(other.d->currentSentence);
    d->sentenceLanguage = other.d->sentenceLanguage;
    d->previousLanguage = other.d->previousLanguage;
}

LanguageFilter::~LanguageFilter() = default;

void LanguageFilter::setBuffer(const QString &text)
{
    d->inner->setBuffer(text);
    // The current item pointed into the previous buffer.
    d->takeItem(Token());
}

bool LanguageFilter::hasNext() const
{
    return d->inner->hasNext();
}

Token LanguageFilter::next()
{
    const Token item = d->inner->next();
    d->takeItem(item);
    d->previousLanguage = d->sentenceLanguage;
    d->sentenceLanguage = QString();
    return item;
}

QString LanguageFilter::buffer() const
{
    return d->inner->buffer();
}

void LanguageFilter::replace(int offset, int length, const QString &replacement)
{
    d->followEdit(offset, length, replacement);
    d->inner->replace(offset, length, replacement);
    d->sentenceLanguage = QString();
}

QString LanguageFilter::language() const
{
    if (d->sentenceLanguage.isNull()) {
        const QStringList suggestions {d->previousLanguage, storedDefaultLanguage()};
        d->sentenceLanguage = d->guesser.identify(d->currentSentence.view.toString(), suggestions);
    }

    // A bare language code, or no result at all, becomes the first available
    // dictionary that starts with it.
    const QStringList available = d->checker.availableLanguages();
    if (!available.contains(d->sentenceLanguage)) {
        for (const QString &language : available) {
            if (language.startsWith(d->sentenceLanguage)) {
                d->sentenceLanguage = language;
                break;
            }
        }
    }
    return d->sentenceLanguage;
}

bool LanguageFilter::isSpellcheckable() const
{
    const QString lang = language();
    return !lang.isEmpty() && d->checker.availableLanguages().contains(lang);
}

} // namespace Lexorn
