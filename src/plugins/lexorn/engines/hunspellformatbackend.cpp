/*
 * Assembles spellers from the dictionary files found at construction, an engine from the cache and
 * the personal store of the code. The engine comes first, so a language that cannot be served
 * opens no store. Engines are shared by file identity but stores by code: two codes linked to the
 * same files use one engine and still keep separate words.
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

QString HunspellFormatBackend::wordListOf(const QString &language) const
{
    // An unknown language yields a pair of empty paths, whose identity is empty too.
    return m_dictionaries.value(language).identity();
}

SpellerPlugin *HunspellFormatBackend::createSpeller(const QString &language)
{
    const QSharedPointer<SpellingEngine> loaded = engine(language);
    if (!loaded)
        return nullptr;
    return new HunspellFormatDictionary(language, loaded, personalStore(language));
}

QSharedPointer<SpellingEngine> HunspellFormatBackend::engine(const QString &language)
{
    const auto files = m_dictionaries.constFind(language);
    if (files == m_dictionaries.constEnd()) {
        qCWarning(m_log) << "No dictionary for the language" << language;
        return {};
    }
    return m_engines.engine(*files);
}

QSharedPointer<PersonalStore> HunspellFormatBackend::personalStore(const QString &language)
{
    QSharedPointer<PersonalStore> store = m_personalStores.value(language).toStrongRef();
    if (store) {
        // A new dictionary object sees what other processes, and the other
        // backends, added since.
        store->reload();
    } else {
        // The constructor reads the files, so a new store needs no reload(). The map keeps a weak
        // reference, and the store lives as long as its users.
        store.reset(new PersonalStore(PersonalStore::defaultFolder(), language, m_log));
        m_personalStores.insert(language, store);
    }
    return store;
}

} // namespace Lexorn
