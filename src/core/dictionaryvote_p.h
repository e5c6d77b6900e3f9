#ifndef LEXORN_DICTIONARYVOTE_P_H
#define LEXORN_DICTIONARYVOTE_P_H

#include "answerbook_p.h"

#include <QtCore/QStringList>

#include <vector>

namespace Lexorn {

/**
 * The last stage of identification: the candidate dictionaries vote, each
 * counting the distinct words of the text it knows, and the one that knows
 * the most wins. A dictionary is loaded only while its language can still
 * beat the leader, knowing at most every word, so the winner is the one a
 * vote of every candidate would find.
 *
 * Among equal counts, in this order: a language the trigrams ranked before
 * one that is only suggested, then the suggestions in their order, then
 * the likely territory of a language, then the trigram rank, then code order.
 */
class DictionaryVote
{
public:
    /**
     * @p candidates are dictionary codes, those the trigrams ranked first
     * (@p rankedCount of them, closest first); @p suggestions are the
     * caller's, in their order.
     */
    DictionaryVote(AnswerBook &book, const QStringList &candidates, int rankedCount, const QStringList &suggestions);

    /// The winning code, or a null string when no candidate knows a word.
    QString winner();

private:
    struct Entry {
        QString code;
        // Place among the suggestions, or notSuggested.
        int suggestionRank;
        bool likelyTerritory;
        // Place of its language among those the trigrams ranked, closest
        // first, or notRanked.
        int languageRank;
        // Null until the dictionary is loaded.
        AnswerBook::Answers *answers = nullptr;

        bool ranksBefore(const Entry &other) const;
        bool beats(const Entry &other) const;
        int hits() const;
    };
    // The codes of one language among the candidates, best ranked first;
    // only the first is loaded until the language wins the vote.
    using Language = std::vector<Entry>;

    Entry *representative(Language &language);
    Entry *suggested(int rank);
    Entry *suggestedLanguageRankedFirst();
    Entry *exactWinner();
    QString bestTerritory(Entry *winner);

    AnswerBook &m_book;
    const QStringList &m_suggestions;
    QStringList m_languageOrder;
    std::vector<Language> m_languages;
};

} // namespace Lexorn

#endif
