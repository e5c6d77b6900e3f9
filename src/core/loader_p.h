#ifndef LEXORN_LOADER_P_H
#define LEXORN_LOADER_P_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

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
    // Words accepted for the session, by cache key and served language, so
    // that a rebuilt dictionary keeps those of the one it replaces.
    QMap<QPair<QString, QString>, QStringList> sessionWords;
    // Made on the first request to watch.
    StorageWatch *storageWatch = nullptr;
};

} // namespace Lexorn

#endif
