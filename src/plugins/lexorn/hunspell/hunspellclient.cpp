#include "hunspellclient.h"

#include "hunspelldictionary.h"
#include "hunspellengine.h"
#include "lexornhunspell_debug_p.h"
#include "personalstore.h"

namespace Lexorn {

HunspellClient::HunspellClient(QObject *parent)
    : Client(parent)
    , m_dictionaries(DictionaryLocator().dictionaries())
{
}

// Hunspell's dictionaries are the maintained ones distributions ship for
// office suites, with affix and compound rules: prefer them to plain word
// list backends, and leave room above for more precise ones.
int HunspellClient::reliability() const
{
    return 50;
}

SpellerPlugin *HunspellClient::createSpeller(const QString &language)
{
    const auto files = m_dictionaries.constFind(language);
    if (files == m_dictionaries.constEnd()) {
        qCWarning(LEXORN_HUNSPELL_LOG) << "No dictionary for the language" << language;
        return nullptr;
    }
    const QSharedPointer<HunspellEngine> engine = engineFor(*files);
    if (!engine)
        return nullptr;
    return new HunspellDictionary(language, engine, personalStoreFor(language));
}

QStringList HunspellClient::languages() const
{
    return m_dictionaries.keys();
}

QString HunspellClient::name() const
{
    return QStringLiteral("Hunspell");
}

QSharedPointer<HunspellEngine> HunspellClient::engineFor(const DictionaryLocator::Files &files)
{
    const QString identity = files.identity();
    if (identity.isEmpty()) {
        qCWarning(LEXORN_HUNSPELL_LOG) << "The dictionary files are gone:" << files.affPath << files.dicPath;
        return {};
    }
    QSharedPointer<HunspellEngine> engine = m_engines.value(identity).toStrongRef();
    if (!engine) {
        engine = HunspellEngine::load(files);
        m_engines.insert(identity, engine);
    }
    return engine;
}

QSharedPointer<PersonalStore> HunspellClient::personalStoreFor(const QString &language)
{
    QSharedPointer<PersonalStore> store = m_personalStores.value(language).toStrongRef();
    if (store) {
        // A new dictionary object sees what other processes added since.
        store->reload();
    } else {
        store.reset(new PersonalStore(PersonalStore::defaultFolder(), language, LEXORN_HUNSPELL_LOG));
        m_personalStores.insert(language, store);
    }
    return store;
}

} // namespace Lexorn
