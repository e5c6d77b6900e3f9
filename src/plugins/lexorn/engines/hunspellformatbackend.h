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
    // The files of @p language, named so that codes linked to the same files
    // give the same name; empty when they are gone.
    QString wordListOf(const QString &language) const;
    // A new dictionary for @p language, or null with a warning.
    SpellerPlugin *createSpeller(const QString &language);

    // The parts of a dictionary, for backends that build their own: the
    // engine of @p language (null, with a warning, when there is none), and
    // the personal store that every dictionary object of the code shares.
    QSharedPointer<SpellingEngine> engine(const QString &language);
    QSharedPointer<PersonalStore> personalStore(const QString &language);

private:
    LockedLineFile::Log m_log;
    QMap<QString, DictionaryLocator::Files> m_dictionaries;
    EngineCache m_engines;
    // Dictionary objects of one code see each other's personal words.
    QHash<QString, QWeakPointer<PersonalStore>> m_personalStores;
};

} // namespace Lexorn

#endif
