#include "languagefilter.h"

#include "guesslanguage.h"
#include "languagetables_p.h"
#include "loader.h"
#include "settingsimpl.h"
#include "speller.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>

#include <algorithm>
#include <vector>

namespace Lexorn {

namespace {

QString storedDefaultLanguage()
{
    const Loader *loader = Loader::openLoader();
    return loader ? loader->settings()->defaultLanguage() : QString();
}

// A bare language code, or no result at all, becomes an available dictionary
// that starts with it: the first of its language's most likely territory
// without a variant ("fr_FR" for "fr", not "fr-40" or "fr_BE"), else the first
// without a variant, else the first.
QString plainestStartingWith(const QString &prefix, const QStringList &available)
{
    QString best;
    int bestRank = 3;
    for (const QString &code : available) {
        if (!code.startsWith(prefix))
            continue;
        const QLocale locale(code);
        const bool plain = !code.contains(QLatin1Char('-'));
        const int rank = !plain ? 2 : QLocale(locale.language()).name() == locale.name() ? 0 : 1;
        if (rank < bestRank) {
            best = code;
            bestRank = rank;
        }
    }
    return best;
}

// Lines of a document recur (headings, option lists, blank items): within
// one buffer, up to this many answers are kept and each question is
// identified once.
constexpr int rememberedItems = 1024;

// The text's languages are the languages its latest items were found in,
// at most this many, the territories of one language counting as one. A
// language stays one of them for this many items per item found in it since
// it became one: a line of names found in another language leaves soon, the
// languages the text is written in stay through long passages in another.
constexpr int textLanguageCount = 12;
constexpr qint64 itemsPerUse = 64;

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

    // The stored default language when a dictionary serves it; otherwise
    // ("C", empty, or unserved) the dictionary a Speller falls back to.
    QString defaultDictionary() const
    {
        const QString stored = storedDefaultLanguage();
        return availableSet.contains(stored) ? stored : checker.language();
    }

    // Identification of text with suggestions, remembered: the same
    // question gets the same answer.
    QString identify(const QString &text, const QStringList &suggestions)
    {
        // The first item of a longer text is expected in the default language.
        QStringList languages = currentTextLanguages();
        if (languages.isEmpty() && inner->hasNext())
            languages = suggestions.mid(1);
        const QString key = (suggestions + languages).join(QLatin1Char('\n')) + QLatin1Char('\n') + text;
        const auto found = remembered.constFind(key);
        if (found != remembered.cend())
            return found.value();
        const QString language = guesser.identify(text, suggestions, languages);
        if (remembered.size() >= rememberedItems)
            remembered.clear();
        remembered.insert(key, language);
        return language;
    }

    // The languages the text's items were found in lately, the most recent first.
    QStringList currentTextLanguages()
    {
        const auto expired = [&](const TextLanguage &language) {
            return itemCount - language.lastItem > itemsPerUse * language.items;
        };
        textLanguages.erase(std::remove_if(textLanguages.begin(), textLanguages.end(), expired), textLanguages.end());
        QStringList languages;
        for (const TextLanguage &language : textLanguages)
            languages.append(language.code);
        return languages;
    }

    void noteTextLanguage(const QString &code)
    {
        if (!availableSet.contains(code))
            return;
        const auto found = std::find_if(textLanguages.begin(), textLanguages.end(),
                                        [&](const TextLanguage &entry) { return entry.code == code; });
        const qint64 items = found == textLanguages.end() ? 1 : found->items + 1;
        if (found != textLanguages.end())
            textLanguages.erase(found);
        textLanguages.insert(textLanguages.begin(), {code, itemCount, items});
        // The territories of one language count as one.
        LanguageTables &tables = LanguageTables::instance();
        QStringList languages;
        for (auto entry = textLanguages.begin(); entry != textLanguages.end();) {
            const QString language = tables.languageOf(entry->code);
            if (!languages.contains(language))
                languages.append(language);
            if (languages.size() > textLanguageCount)
                entry = textLanguages.erase(entry);
            else
                ++entry;
        }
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
    // Backends are loaded once per process, so the codes they serve stay the same.
    const QStringList available = checker.availableLanguages();
    const QSet<QString> availableSet {available.cbegin(), available.cend()};
    QHash<QString, QString> remembered;
    struct TextLanguage {
        QString code;
        // The item count when an item was last found in it.
        qint64 lastItem;
        // Items found in it since it became a language of the text.
        qint64 items;
    };
    std::vector<TextLanguage> textLanguages;
    qint64 itemCount = 0;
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
    d->textLanguages = other.d->textLanguages;
    d->itemCount = other.d->itemCount;
}

LanguageFilter::~LanguageFilter() = default;

void LanguageFilter::setBuffer(const QString &text)
{
    d->inner->setBuffer(text);
    // The current item pointed into the previous buffer. Answers are kept
    // for one buffer only, so that words added to a dictionary meanwhile
    // count from the next one on.
    d->takeItem(Token());
    d->remembered.clear();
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
    ++d->itemCount;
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
    d->remembered.clear();
}

QString LanguageFilter::language() const
{
    const bool identified = d->sentenceLanguage.isNull();
    if (identified) {
        // An unidentified item keeps the previous item's language, then the
        // default language's dictionary.
        const QStringList suggestions {d->previousLanguage, d->defaultDictionary()};
        d->sentenceLanguage = d->identify(d->currentSentence.view.toString(), suggestions);
    }

    if (!d->availableSet.contains(d->sentenceLanguage)) {
        const QString replacement = plainestStartingWith(d->sentenceLanguage, d->available);
        if (!replacement.isNull())
            d->sentenceLanguage = replacement;
    }
    if (identified)
        d->noteTextLanguage(d->sentenceLanguage);
    return d->sentenceLanguage;
}

bool LanguageFilter::isSpellcheckable() const
{
    const QString lang = language();
    return !lang.isEmpty() && d->availableSet.contains(lang);
}

} // namespace Lexorn
