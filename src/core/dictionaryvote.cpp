#include "dictionaryvote_p.h"

#include "languagetables_p.h"
#include "lexorncore_debug_p.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Lexorn {

namespace {

constexpr int notSuggested = std::numeric_limits<int>::max();
constexpr int notRanked = std::numeric_limits<int>::max();

} // namespace

bool DictionaryVote::Entry::ranksBefore(const Entry &other) const
{
    // The trigrams' evidence comes first: a language they ranked beats one
    // that is only suggested. Then the suggestions keep a text in the
    // language it was in.
    if ((languageRank == notRanked) != (other.languageRank == notRanked))
        return languageRank != notRanked;
    if (suggestionRank != other.suggestionRank)
        return suggestionRank < other.suggestionRank;
    if (likelyTerritory != other.likelyTerritory)
        return likelyTerritory;
    if (languageRank != other.languageRank)
        return languageRank < other.languageRank;
    return code < other.code;
}

bool DictionaryVote::Entry::beats(const Entry &other) const
{
    return hits() != other.hits() ? hits() > other.hits() : ranksBefore(other);
}

int DictionaryVote::Entry::hits() const
{
    return answers ? answers->hits() : 0;
}

DictionaryVote::DictionaryVote(AnswerBook &book, const QStringList &candidates, int rankedCount,
                               const QStringList &suggestions)
    : m_book(book)
    , m_suggestions(suggestions)
{
    LanguageTables &tables = LanguageTables::instance();
    // Candidates by language, languages in the order they were first named.
    std::vector<int> languageRanks;
    for (int place = 0; place < candidates.size(); ++place) {
        const QString &candidate = candidates.at(place);
        if (!tables.isDictionary(candidate)) {
            qCWarning(LEXORN_CORE_LOG) << "Dictionary asked for invalid speller" << candidate;
            continue;
        }
        const QString language = tables.languageOf(candidate);
        int index = m_languageOrder.indexOf(language);
        if (index < 0) {
            index = m_languageOrder.size();
            m_languageOrder.append(language);
            m_languages.emplace_back();
            languageRanks.push_back(place < rankedCount ? index : notRanked);
        }
        const int rank = suggestions.indexOf(candidate);
        m_languages[size_t(index)].push_back({candidate, rank < 0 ? notSuggested : rank,
                                              tables.isLikelyTerritory(candidate), languageRanks[size_t(index)]});
    }
    for (Language &language : m_languages)
        std::sort(language.begin(), language.end(), [](const Entry &a, const Entry &b) { return a.ranksBefore(b); });
}

QString DictionaryVote::winner()
{
    // No dictionary can know a word of a text without words.
    if (m_book.words().distinct().isEmpty())
        return QString();
    if (const Entry *entry = suggestedLanguageRankedFirst())
        return entry->code;
    Entry *winner = exactWinner();
    if (!winner || winner->hits() == 0)
        return QString();
    return bestTerritory(winner);
}

// Dictionaries are loaded only when asked; one that cannot be made is
// dropped, and the next of its language stands in.
DictionaryVote::Entry *DictionaryVote::representative(Language &language)
{
    while (!language.empty() && !language.front().answers) {
        language.front().answers = m_book.answersOf(language.front().code);
        if (language.front().answers)
            break;
        language.erase(language.begin());
    }
    return language.empty() ? nullptr : &language.front();
}

DictionaryVote::Entry *DictionaryVote::suggested(int rank)
{
    for (Language &language : m_languages) {
        if (!language.empty() && language.front().suggestionRank == rank && language.front().languageRank == 0) {
            Entry *entry = representative(language);
            return entry && entry->suggestionRank == rank ? entry : nullptr;
        }
    }
    return nullptr;
}

// A suggested language (the previous item's, the default) that the trigrams
// rank first goes on, without loading others, while its dictionary knows
// most of the words: a language switch is told by the words the suggestions
// do not know. Only that language's dictionary is loaded for it.
DictionaryVote::Entry *DictionaryVote::suggestedLanguageRankedFirst()
{
    for (int rank = 0; rank < m_suggestions.size(); ++rank) {
        Entry *entry = suggested(rank);
        if (!entry)
            continue;
        return entry->answers->knowsMost() ? entry : nullptr;
    }
    return nullptr;
}

// The languages' votes, one language after another: the suggested ones
// first, whose dictionaries are in use, then the others as the trigrams
// ranked them. A language is asked, and its dictionary loaded, only while
// it can still beat the leader, knowing at most every word.
DictionaryVote::Entry *DictionaryVote::exactWinner()
{
    const QStringList &words = m_book.words().distinct();
    // Long words first: short ones are known in many languages, so a
    // runner-up falls behind sooner.
    std::vector<int> order(size_t(words.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return words.at(a).size() > words.at(b).size(); });
    std::vector<Language *> turns;
    for (Language &language : m_languages)
        turns.push_back(&language);
    // A language whose dictionaries all failed to load has no entries left.
    const auto suggestionRankOf = [](const Language *language) {
        return language->empty() ? notSuggested : language->front().suggestionRank;
    };
    std::stable_sort(turns.begin(), turns.end(), [&](const Language *a, const Language *b) {
        return suggestionRankOf(a) < suggestionRankOf(b);
    });
    Entry *winner = nullptr;
    const auto canBeatWinner = [&](const Entry &entry, int reachable) {
        return !winner || reachable > winner->hits() || (reachable == winner->hits() && entry.ranksBefore(*winner));
    };
    for (Language *language : turns) {
        if (language->empty() || !canBeatWinner(language->front(), words.size()))
            continue;
        Entry *entry = representative(*language);
        if (!entry)
            continue;
        size_t asked = 0;
        while (asked < order.size() && canBeatWinner(*entry, entry->hits() + int(order.size() - asked)))
            entry->answers->knows(order[asked++]);
        if (asked == order.size() && canBeatWinner(*entry, entry->hits()))
            winner = entry;
    }
    return winner;
}

// Within the winning language, another territory's dictionary can only do
// better on a word the first one did not know. Regional spellings are a few
// words of a text in the language; when the first dictionary does not know
// most words (names, commands, another language), the other territories are
// not loaded for them. An item with suggestions has its territory chosen
// afterwards, from those of the text and the suggestions.
QString DictionaryVote::bestTerritory(Entry *winner)
{
    const int wordCount = m_book.words().distinct().size();
    std::vector<int> unknown;
    for (int index = 0; index < wordCount; ++index) {
        if (!winner->answers->knows(index))
            unknown.push_back(index);
    }
    if (unknown.empty() || !m_suggestions.isEmpty()
        || 2 * winner->answers->knownOccurrences() <= m_book.words().total())
        return winner->code;
    Language &language = m_languages[size_t(m_languageOrder.indexOf(LanguageTables::instance().languageOf(winner->code)))];
    const Entry *best = winner;
    for (auto entry = language.begin() + 1; entry != language.end(); ++entry) {
        entry->answers = m_book.answersOf(entry->code);
        if (!entry->answers)
            continue;
        bool knowsMore = false;
        for (int index : unknown)
            knowsMore = entry->answers->knows(index) || knowsMore;
        if (!knowsMore)
            continue;
        for (int index = 0; index < wordCount; ++index)
            entry->answers->knows(index);
        if (entry->beats(*best))
            best = &*entry;
    }
    return best->code;
}

} // namespace Lexorn
