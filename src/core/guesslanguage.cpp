#include "guesslanguage.h"

#include "answerbook_p.h"
#include "dictionaryvote_p.h"
#include "languagetables_p.h"
#include "lexorncore_debug_p.h"
#include "scripttable_p.h"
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

} // namespace

class GuessLanguagePrivate
{
public:
    QString vote(const QString &text, AnswerBook &book, const QStringList &suggestions) const;

    int itemLimit = 1;
    double confidenceLimit = 0.0;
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

QString GuessLanguage::identify(const QString &text, const QStringList &suggestions) const
{
    if (text.isEmpty())
        return QString();
    AnswerBook book(text);
    const QString language = d->vote(text, book, suggestions);
    book.keep(language);
    return language;
}

// The scripts, the trigrams and a vote of the candidate dictionaries.
QString GuessLanguagePrivate::vote(const QString &text, AnswerBook &book, const QStringList &suggestions) const
{
    LanguageTables &tables = LanguageTables::instance();

    QStringList knownSuggestions;
    for (const QString &suggestion : suggestions) {
        if (tables.isDictionary(suggestion) && !knownSuggestions.contains(suggestion))
            knownSuggestions.append(suggestion);
    }

    // The previous item's language goes on while its dictionary knows every
    // word: no other can know more, and the first suggestion wins among
    // equal counts, so neither the trigrams nor other dictionaries are asked.
    if (!knownSuggestions.isEmpty() && !book.words().distinct().isEmpty()) {
        AnswerBook::Answers *first = book.answersOf(knownSuggestions.first());
        if (first && first->knowsAll())
            return knownSuggestions.first();
    }

    TrigramStage &trigrams = TrigramStage::instance();
    trigrams.loadModels(tables);
    const QVector<int> scripts = ScriptTable::scriptsOf(text);
    // The few trigrams of a single word on its own rank its script's
    // languages, but tell them apart too poorly to leave any out of the vote;
    // a word with context (a suggestion) is walked as any text.
    const bool alone = knownSuggestions.isEmpty() && itemLimit > 0 && confidenceLimit > 0.0;
    const bool singleWord = isSingleWord(text);
    QStringList candidates = trigrams.guesses(text, scripts, itemLimit, confidenceLimit, alone && singleWord);
    const int guessed = candidates.size();
    // Languages without a model can only be told apart by their dictionaries.
    for (int script : scripts)
        candidates += trigrams.unmodelled(script);
    for (QString &candidate : candidates)
        candidate = tables.dictionaryOf(candidate);

    if (candidates.size() == 1)
        return candidates.first();
    // The previous item's language goes on while only its territories
    // remain. Ranked first by the trigrams, it still has to know some of the
    // words, which the vote asks it first.
    if (!knownSuggestions.isEmpty() && !candidates.isEmpty()) {
        const QString language = tables.languageOf(knownSuggestions.first());
        const auto isOfLanguage = [&](const QString &candidate) { return tables.languageOf(candidate) == language; };
        if (std::all_of(candidates.cbegin(), candidates.cend(), isOfLanguage))
            return knownSuggestions.first();
    }

    // Duplicates are dropped keeping the first, so the trigram guesses stay in front.
    QStringList ranked = candidates.mid(0, guessed);
    ranked.removeDuplicates();
    candidates += knownSuggestions;
    candidates.removeDuplicates();
    QString byDictionaries = DictionaryVote(book, candidates, ranked.size(), knownSuggestions).winner();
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
            byDictionaries = DictionaryVote(book, others, others.size(), knownSuggestions).winner();
    }
    if (!byDictionaries.isEmpty())
        return byDictionaries;

    qCDebug(LEXORN_CORE_LOG) << "Unable to identify string with dictionaries:" << text;
    if (knownSuggestions.isEmpty()) {
        qCDebug(LEXORN_CORE_LOG) << "Unable to find any suggestion for" << text;
        return QString();
    }
    return knownSuggestions.first();
}

} // namespace Lexorn
