#ifndef LEXORN_HUNSPELLFORMATBACKEND_H
#define LEXORN_HUNSPELLFORMATBACKEND_H

#include "dictionarylocator.h"
#include "enginecache.h"

#include <QtCore/QHash>
#include <QtCore/QWeakPointer>

namespace Lexorn {

class PersonalStore;
class SpellerPlugin;

// What every backend reading Hunspell-format dictionaries does alike, whatever
// its engine: it serves each dictionary the locator finds under its file name
// ("de_AT", "fr"), shares engines between linked codes, and keeps the user's
// words per code in the personal stores of PersonalStore::defaultFolder(),
// which all such backends share.
class HunspellFormatBackend
{
public:
    // Looks for dictionaries once, now.
    HunspellFormatBackend(const EngineCache::Load &load, LockedLineFile::Log log);

    QStringList languages() const;
    // A new dictionary for @p language, or null with a warning.
    SpellerPlugin *createSpeller(const QString &language);

private:
    QSharedPointer<PersonalStore> personalStoreFor(const QString &language);

    LockedLineFile::Log m_log;
    QMap<QString, DictionaryLocator::Files> m_dictionaries;
    EngineCache m_engines;
    // Dictionary objects of one code see each other's personal words.
    QHash<QString, QWeakPointer<PersonalStore>> m_personalStores;
};

} // namespace Lexorn

#endif
