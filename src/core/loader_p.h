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
    QHash<QString, QSharedPointer<SpellerPlugin>> spellerCache;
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
