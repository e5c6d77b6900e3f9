/*
 * Checks words through m_checker and builds suggestions from several engines. The checker and
 * suggest() hold the same personal store, from which suggest() reads the replacement it passes on.
 * The first suggest() call for a checkable word opens the remaining engines and the ranker, and
 * later calls reuse them.
 */
#include "combiningdictionary.h"

#include "personalstore.h"
#include "spellingengine.h"

namespace Lexorn {

// The checking engine goes into m_engines first because rank() takes the length of its result from
// the first list.
CombiningDictionary::CombiningDictionary(const QString &language, const QSharedPointer<SpellingEngine> &checking,
                                         const QVector<EngineOpener> &suggesting,
                                         const QSharedPointer<PersonalStore> &personal)
    : SpellerPlugin(language)
    , m_checker(language, checking, personal)
    , m_personal(personal)
    , m_unopened(suggesting)
    , m_engines {checking}
{
}

bool CombiningDictionary::isCorrect(const QString &word) const
{
    return m_checker.isCorrect(word);
}

QStringList CombiningDictionary::suggest(const QString &word) const
{
    if (!HunspellFormatDictionary::isCheckable(word))
        return {};
    // An empty ranker marks the first call. An engine that fails to open then stays left out,
    // since the openers are cleared afterwards.
    if (!m_ranker) {
        for (const EngineOpener &open : qAsConst(m_unopened)) {
            if (QSharedPointer<SpellingEngine> engine = open())
                m_engines.append(engine);
        }
        m_unopened.clear();
        m_ranker.emplace(language());
    }
    QVector<QStringList> suggestions;
    suggestions.reserve(m_engines.size());
    for (const QSharedPointer<SpellingEngine> &engine : qAsConst(m_engines))
        suggestions.append(engine->suggest(word));
    return m_ranker->rank(word, suggestions, m_personal->replacement(word));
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
