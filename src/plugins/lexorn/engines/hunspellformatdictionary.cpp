#include "hunspellformatdictionary.h"

#include "personalstore.h"
#include "spellingengine.h"

namespace Lexorn {

HunspellFormatDictionary::HunspellFormatDictionary(const QString &language,
                                                   const QSharedPointer<SpellingEngine> &engine,
                                                   const QSharedPointer<PersonalStore> &personal)
    : SpellerPlugin(language)
    , m_engine(engine)
    , m_personal(personal)
{
}

bool HunspellFormatDictionary::isCheckable(const QString &word)
{
    if (word.isEmpty() || word.size() > maxWordLength)
        return false;
    // Most words are printable ASCII: pass them without the full test, which
    // is what a line of a word list may hold, less the tab.
    const ushort *unit = reinterpret_cast<const ushort *>(word.constData());
    const ushort *const end = unit + word.size();
    while (unit < end && uint(*unit) - 0x20u < 0x5fu)
        ++unit;
    return unit == end || (LockedLineFile::isStorable(word) && !word.contains(QLatin1Char('\t')));
}

bool HunspellFormatDictionary::isCorrect(const QString &word) const
{
    if (word.isEmpty())
        return true;
    if (word.size() > maxWordLength)
        return false;
    // Most words are in the dictionary: ask it first. It refuses the other
    // words that are not checkable, and those are never session or personal
    // words.
    return m_engine->spell(word) || m_session.contains(word) || m_personal->words().contains(word);
}

QStringList HunspellFormatDictionary::suggest(const QString &word) const
{
    if (!isCheckable(word))
        return {};
    QStringList suggestions = m_engine->suggest(word);
    const QString stored = m_personal->replacement(word);
    if (!stored.isEmpty()) {
        suggestions.removeAll(stored);
        suggestions.prepend(stored);
    }
    return suggestions;
}

bool HunspellFormatDictionary::storeReplacement(const QString &bad, const QString &good)
{
    return isCheckable(bad) && m_personal->storeReplacement(bad, good);
}

bool HunspellFormatDictionary::addToPersonal(const QString &word)
{
    if (!isCheckable(word))
        return m_personal->refuseWord(word,
                                      QStringLiteral("a word has 1 to %1 characters, and no control character, "
                                                     "tab or unpaired surrogate")
                                          .arg(maxWordLength));
    return m_personal->addWord(word);
}

bool HunspellFormatDictionary::addToSession(const QString &word)
{
    if (!isCheckable(word))
        return false;
    m_session.insert(word);
    return true;
}

} // namespace Lexorn
