#include "guesslanguage.h"

#include "answerbook_p.h"
#include "contextvote_p.h"
#include "dictionaryvote_p.h"
#include "languagetables_p.h"
#include "lexorncore_debug_p.h"
#include "loader.h"
#include "scripttable_p.h"
#include "territorychoice_p.h"
#include "trigramstage_p.h"

#include <algorithm>

namespace Lexorn {

namespace {

// A text without white space inside.
bool isSingleWord(const QString &text)
{
    const QString trimmed = text.trimmed();
    return std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); });
}

// The dictionary codes among @p codes, each once, in their order.
QStringList dictionaryCodes(const QStringList &codes)
{
    const LanguageTables &tables = LanguageTables::instance();
    QStringList known;
    for (const QString &code : codes) {
        if (tables.isDictionary(code) && !known.contains(code))
            known.append(code);
    }
    return known;
}

} // namespace

class GuessLanguagePrivate
{
public:
    QString itemVote(const QString &text, AnswerBook &book, const QStringList &suggestions) const;

    int itemLimit = 1;
    double confidenceLimit = 0.0;
    // What the items of the text identified lately showed of territories;
    // an identification without the text's languages starts another text.
    mutable TerritoryChoice::Record territories;
    // The dictionaries prepare() loaded, by code.
    QHash<QString, QSharedPointer<SpellerPlugin>> prepared;
};

GuessLanguage::GuessLanguage()
    : d(new GuessLanguagePrivate)
{
    LanguageTables &tables = LanguageTables::instance();
    if (!tables.isBuilt())
        tables.build();
}

GuessLanguage::~GuessLanguage() = default;

void GuessLanguage::setLimits(int itemLimit, double confidenceLimit)
{
    d->itemLimit = itemLimit;
    d->confidenceLimit = confidenceLimit;
}

bool GuessLanguage::prepare(const QStringList &languages)
{
    LanguageTables &tables = LanguageTables::instance();
    const bool reading = TrigramStage::instance().startLoading(tables);
    Loader *loader = Loader::openLoader();
    if (!loader)
        return reading;
    for (const QString &code : dictionaryCodes(languages)) {
        for (const QString &territory : QStringList(code) + tables.otherTerritories(code)) {
            if (d->prepared.contains(territory))
                continue;
            d->prepared.insert(territory, loader->cachedSpeller(territory));
            return true;
        }
    }
    return reading;
}

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions) const
{
    return identify(text, suggestions, QStringList());
}

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions,
                                const QStringList &textLanguages) const
{
    if (text.isEmpty())
        return QString();
    const QStringList knownSuggestions = dictionaryCodes(suggestions);
    const QStringList knownTextLanguages = dictionaryCodes(textLanguages);
    // The codes that stand for the languages of the context, first the one
    // that goes first: the previous item's, then the text's, then the others
    // suggested (the default language).
    const QStringList context =
        dictionaryCodes(knownSuggestions.mid(0, 1) + knownTextLanguages + knownSuggestions.mid(1));

    AnswerBook book(text);
    QString language;
    if (knownTextLanguages.isEmpty()) {
        d->territories = {};
        language = d->itemVote(text, book, context);
    } else {
        language = ContextVote(book, context, d->territories).language(text, d->itemLimit, d->confidenceLimit);
    }
    book.keep(language);
    return language;
}

// An item on its own, or with suggestions only: the scripts, the trigrams
// and a vote of the candidate dictionaries, the suggestions among them.
QString GuessLanguagePrivate::itemVote(const QString &text, AnswerBook &book, const QStringList &suggestions) const
{
    LanguageTables &tables = LanguageTables::instance();
    // With suggestions, the territory comes from those of the suggestions.
    const auto territoryOf = [&](const QString &code) {
        return suggestions.isEmpty() ? code : TerritoryChoice(book, suggestions).territoryFor(code);
    };

    // The previous item's language goes on while its dictionary knows every
    // word: no other can know more, and the first suggestion wins among
    // equal counts, so neither the trigrams nor other dictionaries are asked.
    if (!suggestions.isEmpty() && !book.words().distinct().isEmpty()) {
        AnswerBook::Answers *first = book.answersOf(suggestions.first());
        if (first && first->knowsAll())
            return suggestions.first();
    }

    TrigramStage &trigrams = TrigramStage::instance();
    trigrams.loadModels(tables);
    const QVector<int> scripts = ScriptTable::scriptsOf(text);
    // The few trigrams of a single word on its own rank its script's
    // languages, but tell them apart too poorly to leave any out of the vote;
    // a word with suggestions (a suggestion) is walked as any text.
    const bool alone = suggestions.isEmpty() && itemLimit > 0 && confidenceLimit > 0.0;
    const bool singleWord = isSingleWord(text);
    QStringList candidates = trigrams.guesses(text, scripts, itemLimit, confidenceLimit, alone && singleWord);
    const int guessed = candidates.size();
    // Languages without a model can only be told apart by their dictionaries.
    for (int script : scripts)
        candidates += trigrams.unmodelled(script);
    for (QString &candidate : candidates)
        candidate = tables.dictionaryOf(candidate);

    if (candidates.size() == 1)
        return territoryOf(candidates.first());
    // The previous item's language goes on while only its territories
    // remain. Ranked first by the trigrams, it still has to know some of the
    // words, which the vote asks it first.
    if (!suggestions.isEmpty() && !candidates.isEmpty()) {
        const QString language = tables.languageOf(suggestions.first());
        const auto isOfLanguage = [&](const QString &candidate) { return tables.languageOf(candidate) == language; };
        if (std::all_of(candidates.cbegin(), candidates.cend(), isOfLanguage))
            return territoryOf(suggestions.first());
    }

    // Duplicates are dropped keeping the first, so the trigram guesses stay in front.
    QStringList ranked = candidates.mid(0, guessed);
    ranked.removeDuplicates();
    candidates += suggestions;
    candidates.removeDuplicates();
    QString byDictionaries = DictionaryVote(book, candidates, ranked.size(), suggestions).winner();
    // A short text on its own that none of the closest languages knows: the
    // other languages of its scripts, closest first.
    if (byDictionaries.isEmpty() && alone && !singleWord) {
        QStringList others;
        for (const QString &language : trigrams.guesses(text, scripts, itemLimit, confidenceLimit, true)) {
            const QString code = tables.dictionaryOf(language);
            if (!candidates.contains(code) && !others.contains(code))
                others.append(code);
        }
        if (!others.isEmpty())
            byDictionaries = DictionaryVote(book, others, others.size(), suggestions).winner();
    }
    if (!byDictionaries.isEmpty())
        return territoryOf(byDictionaries);

    qCDebug(LEXORN_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    if (suggestions.isEmpty()) {
        qCDebug(LEXORN_CORE_LOG) << "Unable to find any suggestion for" << text;
        return QString();
    }
    return suggestions.first();
}

} // namespace Lexorn
