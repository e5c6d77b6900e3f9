#ifndef LEXORN_TESTCLIENT_H
#define LEXORN_TESTCLIENT_H

#include <LexornCore/client.h>
#include <LexornCore/personalwordlists.h>
#include <LexornCore/sharedwordlists.h>

#include <QtCore/QDir>

// A spelling backend for tests: every "<code>.words" file of its word folder
// is one language it serves. Name, reliability and plug-in identity are fixed
// when the plug-in is built, so that one source gives several backends.
// Its personal lists, one per code, are offered to tools as a third-party
// backend's would be; so is which codes share a word file.
class TestClient : public Lexorn::Client, public Lexorn::PersonalWordLists, public Lexorn::SharedWordLists
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
    Q_INTERFACES(Lexorn::Client Lexorn::PersonalWordLists Lexorn::SharedWordLists)
public:
    explicit TestClient(QObject *parent = nullptr);

    int reliability() const override;
    Lexorn::SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

    QStringList storedPersonalLists() const override;
    QString personalListOf(const QString &language, QString &errorString) const override;
    QString personalListFile(const QString &list) const override;
    bool personalWords(const QString &list, QStringList &words, QString &errorString) const override;
    bool removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                             QString &errorString) override;
    QStringList personalListLocations() const override;

    // The word file, links followed: codes linked to one file share it.
    QString wordListOf(const QString &language) const override;

private:
    QString personalFolder() const;

    QDir m_wordsFolder;
    // Listed, but never given a dictionary.
    QStringList m_failingLanguages;
    QStringList m_languages;
};

#endif
