#ifndef LEXORN_ASPELLCLIENT_H
#define LEXORN_ASPELLCLIENT_H

#include <LexornCore/client.h>

namespace Lexorn {

// Serves the dictionaries of AspellDictionaryList.
class AspellClient : public Client
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Aspell" FILE "aspell.json")
    Q_INTERFACES(Lexorn::Client)
public:
    explicit AspellClient(QObject *parent = nullptr);

    int reliability() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    QStringList m_languages;
};

} // namespace Lexorn

#endif
