#ifndef LEXORN_HUNSPELLFORMATCLIENT_H
#define LEXORN_HUNSPELLFORMATCLIENT_H

#include "hunspellformatbackend.h"

#include <LexornCore/client.h>

namespace Lexorn {

// A backend serving the Hunspell-format dictionaries through one engine.
// The Hunspell and Nuspell backends differ only in their name, reliability
// and engine; each plug-in's root class derives from this one to declare
// its own interface id.
class HunspellFormatClient : public Client
{
    Q_OBJECT
public:
    HunspellFormatClient(const QString &name, int reliability, const EngineCache::Load &load, LockedLineFile::Log log,
                         QObject *parent);

    int reliability() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    const QString m_name;
    const int m_reliability;
    HunspellFormatBackend m_backend;
};

} // namespace Lexorn

#endif
