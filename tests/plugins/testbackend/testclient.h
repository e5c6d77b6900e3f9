#ifndef LEXORN_TESTCLIENT_H
#define LEXORN_TESTCLIENT_H

#include <LexornCore/client.h>

#include <QtCore/QDir>

// A spelling backend for tests: every "<code>.words" file of its word folder
// is one language it serves. Name, reliability and plug-in identity are fixed
// when the plug-in is built, so that one source gives several backends.
class TestClient : public Lexorn::Client
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESTBACKEND_IID)
    Q_INTERFACES(Lexorn::Client)
public:
    explicit TestClient(QObject *parent = nullptr);

    int reliability() const override;
    Lexorn::SpellerPlugin *createSpeller(const QString &language) override;
    QStringList languages() const override;
    QString name() const override;

private:
    QDir m_wordsFolder;
    // Listed, but never given a dictionary.
    QStringList m_failingLanguages;
    QStringList m_languages;
};

#endif
