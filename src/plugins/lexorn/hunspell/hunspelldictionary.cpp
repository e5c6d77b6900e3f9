/*
 * Answers for one dictionary code by combining the shared engine with the user's own words.
 * Session words live only in this object, while personal words and replacements go through the
 * personal store. A word is accepted as soon as one of the three knows it.
 */
#include "hunspelldictionary.h"

#include "hunspellengine.h"
#include "personalstore.h"

namespace Lexorn {

HunspellDictionary::HunspellDictionary(const QString &language, const QSharedPointer<HunspellEngine> &engine,
                                       const QSharedPointer<PersonalStore> &personal)
    : SpellerPlugin(language)
    , m_engine(engine)
    , m_personal(personal)
{
}

bool HunspellDictionary::isCorrect(const QString &word) const
{
    // Most words are in the dictionary: ask it first.
    return m_engine->spell(word) || m_session.contains(word) || m_personal->words().contains(word);
}

QStringList HunspellDictionary::suggest(const QString &word) const
{
    QStringList suggestions = m_engine->suggest(word);
    const QString stored = m_personal->replacement(word);
    if (!stored.isEmpty()) {
        // The engine may suggest the stored replacement as well; removing it first keeps it from
        // appearing twice.
        suggestions.removeAll(stored);
        suggestions.prepend(stored);
    }
    return suggestions;
}

bool HunspellDictionary::storeReplacement(const QString &bad, const QString &good)
{
    return m_personal->storeReplacement(bad, good);
}

bool HunspellDictionary::addToPersonal(const QString &word)
{
    return m_personal->addWord(word);
}

bool HunspellDictionary::addToSession(const QString &word)
{
    if (word.isEmpty())
        return false;
    m_session.insert(word);
    return true;
}

} // namespace Lexorn
