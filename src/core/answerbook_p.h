#ifndef LEXORN_ANSWERBOOK_P_H
#define LEXORN_ANSWERBOOK_P_H

#include "textwords_p.h"

#include <QtCore/QHash>
#include <QtCore/QSharedPointer>

#include <memory>
#include <optional>
#include <vector>

namespace Lexorn {

class SpellerPlugin;

/**
 * What the dictionaries said of one text's words during one
 * identification, so that every stage that asks a dictionary about a word
 * asks it once. Dictionaries are taken from the Loader on first request and
 * held until the identification ends.
 */
class AnswerBook
{
public:
    /// One dictionary's answers about the text's words.
    class Answers
    {
    public:
        const QString &code() const;
        /// Whether the dictionary knows the word at @p index of the text's
        /// distinct words, asking it the first time.
        bool knows(int index);
        /// Whether it knows every word, asking until the first it does not know.
        bool knowsAll();
        /// How many of the text's words, as they occur, it knows; asks every word.
        int knownOccurrences();
        /// Whether it knows at least half of the words as they occur.
        bool knowsMost();
        /// Distinct words known among those asked so far.
        int hits() const;
        /// Whether the dictionary knows @p word, which need not be the text's.
        bool knowsWord(const QString &word) const;

    private:
        friend class AnswerBook;
        Answers(const QString &code, const QSharedPointer<SpellerPlugin> &dictionary, const TextWords &words);

        QString m_code;
        QSharedPointer<SpellerPlugin> m_dictionary;
        const TextWords &m_words;
        // Per distinct word: 1 known, 0 unknown, -1 not asked yet.
        std::vector<signed char> m_known;
        int m_hits = 0;
    };

    explicit AnswerBook(const QString &text);
    ~AnswerBook();

    /// The text's words, split on first request: a text the trigrams alone
    /// decide needs none.
    const TextWords &words();
    /// The answers of @p code's dictionary; null when it cannot be made.
    Answers *answersOf(const QString &code);
    /// Tells the Loader that @p code's dictionary, if one was asked, gave
    /// the answer: it is held as one in use, not as one that lost a vote.
    void keep(const QString &code);
    /// Lets go of @p code's dictionary, and lets the Loader release it now
    /// unless it is in use.
    void release(const QString &code);

private:
    const QString &m_text;
    std::optional<TextWords> m_words;
    // Null for a code whose dictionary could not be made.
    QHash<QString, std::shared_ptr<Answers>> m_answers;
};

} // namespace Lexorn

#endif
