#ifndef LEXORN_COMBININGCLIENT_H
#define LEXORN_COMBININGCLIENT_H

#include "hunspellformatbackend.h"

#include <LexornCore/client.h>
#include <LexornCore/sharedwordlists.h>

#include <memory>
#include <vector>

namespace Lexorn {

// Serves every code that Lexorn's Nuspell, Hunspell or Aspell backend serves,
// with CombiningDictionary objects: words are checked by the engine the
// other backends' reliabilities put first for the code (Nuspell, else
// Hunspell, else Aspell), suggestions come from that engine and Aspell's
// dictionary of the same code, merged and ranked.
class CombiningClient : public Client, public SharedWordLists
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Lexorn" FILE "combining.json")
    Q_INTERFACES(Lexorn::Client Lexorn::SharedWordLists)
public:
    explicit CombiningClient(QObject *parent = nullptr);
    ~CombiningClient() override;

    int reliability() const override;
    SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

    // The Hunspell-format files that check the words of @p language; the
    // codes only Aspell serves each have their own.
    QString wordListOf(const QString &language) const override;

private:
    // The Hunspell-format engines built in, the one that checks first.
    std::vector<std::unique_ptr<HunspellFormatBackend>> m_hunspellFormat;
    QStringList m_hunspellFormatCodes;
    QStringList m_aspellCodes;
    QStringList m_languages;
};

} // namespace Lexorn

#endif
