#ifndef LEXORN_HUNSPELLCLIENT_H
#define LEXORN_HUNSPELLCLIENT_H

#include "hunspellformatbackend.h"

#include <LexornCore/client.h>

namespace Lexorn {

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
    HunspellFormatBackend m_backend;
};

} // namespace Lexorn

#endif
