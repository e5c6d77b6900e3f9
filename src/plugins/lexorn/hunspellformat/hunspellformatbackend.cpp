/*
 * Turns a language code into a speller by joining its dictionary files, an engine from the cache
 * and the code's personal store. The files are looked up once, in the constructor, so languages()
 * and createSpeller() work from the same map. Stores are held by weak pointers only, so this class
 * does not keep them alive.
 */
#include "hunspellformatbackend.h"

#include "hunspellformatdictionary.h"
#include "personalstore.h"
#include "spellingengine.h"

namespace Lexorn {

HunspellFormatBackend::HunspellFormatBackend(const EngineCache::Load &load, LockedLineFile::Log log)
    : m_log(log)
    , m_dictionaries(DictionaryLocator().dictionaries())
    , m_engines(load, log)
{
}

QStringList HunspellFormatBackend::languages() const
{
    return m_dictionaries.keys();
}

SpellerPlugin *HunspellFormatBackend::createSpeller(const QString &language)
{
    const auto files = m_dictionaries.constFind(language);
    if (files == m_dictionaries.constEnd()) {
        qCWarning(m_log) << "No dictionary for the language" << language;
        return nullptr;
    }
    const QSharedPointer<SpellingEngine> engine = m_engines.engine(*files);
    if (!engine)
        return nullptr;
    return new HunspellFormatDictionary(language, engine, personalStoreFor(language));
}

QSharedPointer<PersonalStore> HunspellFormatBackend::personalStoreFor(const QString &language)
{
    // An unknown code and a store whose last holder is gone both give null here, and the insert
    // below then adds or replaces the entry.
    QSharedPointer<PersonalStore> store = m_personalStores.value(language).toStrongRef();
    if (store) {
        // A new dictionary object sees what other processes, and the other
        // backends, added since.
        store->reload();
    } else {
        store.reset(new PersonalStore(PersonalStore::defaultFolder(), language, m_log));
        m_personalStores.insert(language, store);
    }
    return store;
}

} // namespace Lexorn
