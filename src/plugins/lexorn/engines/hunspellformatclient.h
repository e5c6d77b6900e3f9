#ifndef LEXORN_HUNSPELLFORMATCLIENT_H
#define LEXORN_HUNSPELLFORMATCLIENT_H

#include "hunspellformatbackend.h"

#include <LexornCore/client.h>
#include <LexornCore/personalwordlists.h>
#include <LexornCore/sharedwordlists.h>

namespace Lexorn {

// A backend serving the Hunspell-format dictionaries through one engine.
// The Hunspell and Nuspell backends differ only in their name, reliability
// and engine; each plug-in's root class derives from this one to declare
// its own interface id. Their personal lists are the same files, one per
// dictionary code in PersonalStore::defaultFolder().
class HunspellFormatClient : public Client, public PersonalWordLists, public SharedWordLists
{
    Q_OBJECT
public:
    HunspellFormatClient(const QString &name, int reliability, const EngineCache::Load &load, LockedLineFile::Log log,
                         QObject *parent);

    int reliability() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

    QStringList storedPersonalLists() const override;
    QString personalListOf(const QString &language, QString &errorString) const override;
    QString personalListFile(const QString &list) const override;
    bool personalWords(const QString &list, QStringList &words, QString &errorString) const override;
    bool removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                             QString &errorString) override;
    QStringList personalListLocations() const override;

    QString wordListOf(const QString &language) const override;

private:
    const QString m_name;
    const LockedLineFile::Log m_log;
    const int m_reliability;
    HunspellFormatBackend m_backend;
};

} // namespace Lexorn

#endif
