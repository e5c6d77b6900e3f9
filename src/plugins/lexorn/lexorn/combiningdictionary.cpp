/*
 * Checks words with one engine and gathers suggestions from several. Checking and storing go to
 * m_checker, which works on the same checking engine and personal store that are used here.
 * suggest() asks that store for a replacement first, then hands the ranker a set of functions
 * through which it can call the engines. The ranker and the extra engines are created when first
 * needed and then kept.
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
    // Only rankings made without a replacement go through m_suggestions, so an earlier answer
    // cannot hide a replacement stored since.
    const QString stored = m_personal->replacement(word);
    if (!stored.isEmpty())
        return rankedSuggestions(word, stored);
    return m_suggestions.answer(word, [this, &word] { return rankedSuggestions(word, QString()); });
}

QStringList CombiningDictionary::rankedSuggestions(const QString &word, const QString &storedReplacement) const
{
    if (!m_ranker)
        m_ranker.emplace(language());
    SuggestionRanker::Sources sources;
    sources.storedReplacement = storedReplacement;
    // This asks the engine and not m_checker, so words the user added do not count as accepted
    // here.
    sources.accepts = [this](const QString &candidate) { return m_checking->spell(candidate); };
    // The index is captured by value because the loop changes it; the word is captured by
    // reference, so these functions must not outlive this call.
    for (int engine = 0; engine < m_suggesting.size(); ++engine)
        sources.fastEngines.append([this, engine, &word] { return suggestWith(engine, word); });
    sources.checkingEngine = [this, &word] { return m_checking->suggest(word); };
    return m_ranker->suggest(word, sources);
}

QStringList CombiningDictionary::suggestWith(int engine, const QString &word) const
{
    SuggestingEngine &suggesting = m_suggesting[engine];
    if (suggesting.open) {
        suggesting.engine = suggesting.open();
        // Clearing the opener marks the attempt as made: an engine that could not be opened stays
        // null, is not tried again and adds no suggestions.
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
    return m_checker.addToPersonal(word);
}

bool CombiningDictionary::addToSession(const QString &word)
{
    return m_checker.addToSession(word);
}

} // namespace Lexorn
