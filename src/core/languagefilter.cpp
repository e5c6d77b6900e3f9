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

    // Keeps the current item readable across an edit of the wrapped buffer,
    // which may move or free the text its view points into: the item's text
    // is copied once, then edited along with the buffer.
    void followEdit(int offset, int length, const QString &replacement)
    {
        if (currentSentence.view.isNull())
            return;
        if (currentSentence.view.data() != editedSentence.constData())
            editedSentence = currentSentence.view.toString();
        const int start = offset - currentSentence.position;
        if (start >= 0 && start < editedSentence.size() && length >= 0)
            editedSentence.replace(start, qMin(length, editedSentence.size() - start), replacement);
        currentSentence.view = QStringView(editedSentence);
    }

    // Shared with copies of the filter: the last one deletes it.
    QSharedPointer<AbstractTokenizer> inner;
    Token currentSentence;
    // The current item's text after edits; currentSentence points into it
    // once the item was edited.
    QString editedSentence;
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
    d->currentSentence = other.d->currentSentence;
    // Shares the other's text, so the view stays valid after it is gone.
    d->editedSentence = other.d->editedSentence;
    d->sentenceLanguage = other.d->sentenceLanguage;
    d->previousLanguage = other.d->previousLanguage;
}

LanguageFilter::~LanguageFilter() = default;

void LanguageFilter::setBuffer(const QString &text)
{
    d->inner->setBuffer(text);
    // The current item pointed into the previous buffer.
    d->currentSentence = Token();
    d->editedSentence.clear();
}

bool LanguageFilter::hasNext() const
{
    return d->inner->hasNext();
}

Token LanguageFilter::next()
{
    d->currentSentence = d->inner->next();
    d->editedSentence.clear();
    d->previousLanguage = d->sentenceLanguage;
    d->sentenceLanguage = QString();
    return d->currentSentence;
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
