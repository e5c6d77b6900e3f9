/*
 * Passes checks and the user's additions to m_checker, and builds suggestions by giving a
 * SuggestionRanker callbacks that question the engines. A suggestion request tries the stored
 * replacement, then the kept answers, and only then ranks afresh. The const methods on that path
 * change mutable members without a lock, so calls on one object must not overlap.
 */
#include "combiningdictionary.h"

#include "personalstore.h"
#include "spellingengine.h"

namespace Lexorn {

CombiningDictionary::CombiningDictionary(const QString &language, const QSharedPointer<SpellingEngine> &checking,
                                         const QVector<EngineOpener> &suggesting,
                                         const QSharedPointer<PersonalStore> &personal)
    : SpellerPlugin(language)
    , m_checker(language, checking, personal)
    , m_checking(checking)
    , m_personal(personal)
{
    for (const EngineOpener &open : suggesting)
        m_suggesting.append({open, {}});
}

bool CombiningDictionary::isCorrect(const QString &word) const
{
    return m_checker.isCorrect(word);
}

QStringList CombiningDictionary::suggest(const QString &word) const
{
    if (!HunspellFormatDictionary::isCheckable(word))
        return {};
    // Looked up before the kept answers, so a replacement stored after the word's suggestions were
    // kept still comes first.
    const QString stored = m_personal->replacement(word);
    if (!stored.isEmpty())
        return rankedSuggestions(word, stored).words;
    if (const QStringList *known = m_suggestions.find(word))
        return *known;
    const Ranked ranked = rankedSuggestions(word, QString());
    // Built while the checking engine answered without its dictionary: for
    // now only.
    if (ranked.allKnown)
        m_suggestions.insert(word, ranked.words);
    return ranked.words;
}

CombiningDictionary::Ranked CombiningDictionary::rankedSuggestions(const QString &word,
                                                                   const QString &storedReplacement) const
{
    if (!m_ranker)
        m_ranker.emplace(language());
    Ranked ranked;
    SuggestionRanker::Sources sources;
    sources.storedReplacement = storedReplacement;
    // Once the checking engine ran out of time for one question about the
    // word, it is asked nothing more about it: each would take as long.
    sources.accepts = [this, &ranked](const QString &candidate) {
        // False here means "not asked", so a list built this way is incomplete; allKnown keeps it
        // out of m_suggestions.
        if (!ranked.allKnown)
            return false;
        const bool correct = m_checking->spell(candidate);
        ranked.allKnown = ranked.allKnown && m_checking->lastAnswerKnown();
        return correct;
    };
    // The index is copied because the loop has moved on when the ranker calls; references to word
    // and ranked hold, as the ranker runs only within this method.
    for (int engine = 0; engine < m_suggesting.size(); ++engine)
        sources.fastEngines.append([this, engine, &word] { return suggestWith(engine, word); });
    sources.checkingEngine = [this, &word, &ranked] {
        if (!ranked.allKnown)
            return QStringList();
        const QStringList suggestions = m_checking->suggest(word);
        ranked.allKnown = ranked.allKnown && m_checking->lastAnswerKnown();
        return suggestions;
    };
    ranked.words = m_ranker->suggest(word, sources);
    return ranked;
}

QStringList CombiningDictionary::suggestWith(int engine, const QString &word) const
{
    SuggestingEngine &suggesting = m_suggesting[engine];
    // The opener is cleared even when it returns null, so a failed opening is not repeated. That
    // engine then gives an empty list, which keeps engineFirst false and the ranker searching.
    if (suggesting.open) {
        suggesting.engine = suggesting.open();
        suggesting.open = nullptr;
    }
    return suggesting.engine ? suggesting.engine->suggest(word) : QStringList();
}

bool CombiningDictionary::storeReplacement(const QString &bad, const QString &good)
{
    return m_checker.storeReplacement(bad, good);
}

bool CombiningDictionary::addToPersonal(const QString &word)
{
    // The kept suggestions need no clearing: their candidates are accepted by m_checking, not by
    // m_checker with the user's words.
    return m_checker.addToPersonal(word);
}

bool CombiningDictionary::addToSession(const QString &word)
{
    return m_checker.addToSession(word);
}

} // namespace Lexorn
