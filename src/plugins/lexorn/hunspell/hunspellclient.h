#ifndef LEXORN_HUNSPELLCLIENT_H
#define LEXORN_HUNSPELLCLIENT_H

#include "dictionarylocator.h"

#include <LexornCore/client.h>

#include <QtCore/QHash>
#include <QtCore/QWeakPointer>

namespace Lexorn {

class HunspellEngine;
class PersonalStore;

// Serves every Hunspell dictionary found in the user's folder, DICPATH and
// the system folders, under its file name ("de_AT", "fr").
class HunspellClient : public Client
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Hunspell" FILE "hunspell.json")
    Q_INTERFACES(Lexorn::Client)
public:
    explicit HunspellClient(QObject *parent = nullptr);

    int reliability() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    QSharedPointer<HunspellEngine> engineFor(const DictionaryLocator::Files &files);
    QSharedPointer<PersonalStore> personalStoreFor(const QString &language);

    QMap<QString, DictionaryLocator::Files> m_dictionaries;
    // Loaded engines by the identity of their files: codes linked to one
    // dictionary pay its memory and load time once.
    QHash<QString, QWeakPointer<HunspellEngine>> m_engines;
    // Dictionary objects of one code see each other's personal words.
    QHash<QString, QWeakPointer<PersonalStore>> m_personalStores;
};

} // namespace Lexorn

#endif
