#ifndef LEXORN_LOADER_P_H
#define LEXORN_LOADER_P_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/QWeakPointer>

namespace Lexorn {

class Client;
class SettingsImpl;
class SpellerPlugin;
class StorageWatch;

class LoaderPrivate
{
public:
    SettingsImpl *settings = nullptr;
    // The first client of each vector is the preferred one.
    QMap<QString, QVector<Client *>> clientsByLanguage;
    QStringList clientNames;
    // Every registered backend, in the order of registration.
    QVector<Client *> clients;
    QSet<QString> loadedInterfaceIds;
    mutable QStringList languageNameCache;

    // A dictionary the cache made, by the language string it was asked for.
    struct CachedDictionary {
        // Null once the cache has released it, or when it could not be made.
        QSharedPointer<SpellerPlugin> dictionary;
        // While some Speller still holds it, a new request shares it again.
        QWeakPointer<SpellerPlugin> shared;
        // The request count at its last request.
        quint64 lastRequest = 0;
        // Asked for only by language identification, and not its answer.
        bool forVotesOnly = true;
    };
    QHash<QString, CachedDictionary> spellerCache;
    // The languages whose dictionaries the cache holds.
    QStringList held;
    quint64 requests = 0;
    // Words accepted for the session, by the code of the dictionary that
    // accepted them: a session word belongs to every dictionary serving that
    // code, whatever code it was asked for by, also to one made later.
    QHash<QString, QStringList> sessionWords;
    // Every dictionary the cache has made that is still held somewhere, in
    // the cache or by a Speller, so that a word one of them accepts reaches
    // the others of its code.
    QVector<QWeakPointer<SpellerPlugin>> dictionaries;
    // Made on the first request to watch.
    StorageWatch *storageWatch = nullptr;
};

} // namespace Lexorn

#endif
