#ifndef LEXORN_COMBININGDICTIONARY_H
#define LEXORN_COMBININGDICTIONARY_H

#include "hunspellformatdictionary.h"
#include "recentanswers.h"
#include "suggestionranker.h"

#include <QtCore/QVector>

#include <functional>
#include <optional>

namespace Lexorn {

// One code's dictionary over several engines. Words are checked by the
// first engine alone, as the dictionary of its own backend checks them, with
// the session, personal and replacement lists of the Hunspell-format store.
// Suggestions are built by a SuggestionRanker from the cheap sources first:
// the stored replacement, words of the frequency list near the misspelling
// that the checking engine accepts, the other engines, words one edit away
// that the checking engine accepts; the checking engine's own suggester, by
// far the slowest, only when those leave the choice open. What only suggestions need is opened when a suggestion first
// needs it: a text that is only checked, or a language identification vote,
// does not pay for it. The suggestions for the words asked last are kept: a
// text repeats its misspellings, and the engines' answers never change.
class CombiningDictionary : public SpellerPlugin
{
public:
    // Opens an engine that only suggests; null when it cannot.
    using EngineOpener = std::function<QSharedPointer<SpellingEngine>()>;

    CombiningDictionary(const QString &language, const QSharedPointer<SpellingEngine> &checking,
                        const QVector<EngineOpener> &suggesting, const QSharedPointer<PersonalStore> &personal);

    bool isCorrect(const QString &word) const override;
    // A replacement stored for @p word comes first.
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    struct SuggestingEngine {
        EngineOpener open;
        QSharedPointer<SpellingEngine> engine;
    };

    // Words whose suggestions are kept, in each of two generations.
    static constexpr int suggestionsKept = 1024;

    struct Ranked {
        QStringList words;
        // Every answer of the checking engine was its dictionary's own.
        bool allKnown = true;
    };

    Ranked rankedSuggestions(const QString &word, const QString &storedReplacement) const;
    QStringList suggestWith(int engine, const QString &word) const;

    HunspellFormatDictionary m_checker;
    QSharedPointer<SpellingEngine> m_checking;
    QSharedPointer<PersonalStore> m_personal;
    // An engine is opened at its first question; its opener is then cleared.
    mutable QVector<SuggestingEngine> m_suggesting;
    mutable std::optional<SuggestionRanker> m_ranker;
    // Without a stored replacement, which can change.
    mutable RecentAnswers<QStringList> m_suggestions {suggestionsKept};
};

} // namespace Lexorn

#endif
