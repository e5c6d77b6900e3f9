#ifndef LEXORN_ASPELLCLIENT_H
#define LEXORN_ASPELLCLIENT_H

#include <LexornCore/client.h>
#include <LexornCore/personalwordlists.h>

#include <memory>

namespace Lexorn {

class AspellPersonalLists;

// Serves the dictionaries of AspellDictionaryList. Aspell keeps one personal
// list per language, shared by all its dictionaries ("en_US" and "en_GB-ise"
// both use ~/.aspell.en.pws), so the lists are named by language.
class AspellClient : public Client, public PersonalWordLists
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orvel.lexorn.Client.Aspell" FILE "aspell.json")
    Q_INTERFACES(Lexorn::Client Lexorn::PersonalWordLists)
public:
    explicit AspellClient(QObject *parent = nullptr);
    ~AspellClient() override;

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

private:
    // The lists of the first served dictionary of the language @p list.
    std::unique_ptr<AspellPersonalLists> openList(const QString &list, QString &errorString) const;

    QStringList m_languages;
};

} // namespace Lexorn

#endif
