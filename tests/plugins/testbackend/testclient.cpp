#include "testclient.h"

#include "testdictionary.h"

#include <QtCore/QStandardPaths>

namespace {

const QString wordsSuffix = QStringLiteral(".words");

// LEXORN_TESTBACKEND_WORDS lets a test serve lists of its own instead of the
// folder the plug-in was built with.
QString wordsFolderPath()
{
    const QString chosen = qEnvironmentVariable("LEXORN_TESTBACKEND_WORDS");
    return chosen.isEmpty() ? QStringLiteral(TESTBACKEND_WORDS_DIR) : chosen;
}

} // namespace

TestClient::TestClient(QObject *parent)
    : Lexorn::Client(parent)
    , m_wordsFolder(wordsFolderPath())
    , m_failingLanguages(QStringLiteral(TESTBACKEND_FAILING_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
{
    // Read once: the languages a backend reports must not change while it is loaded.
    const QStringList files = m_wordsFolder.entryList({QLatin1Char('*') + wordsSuffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        m_languages.append(file.chopped(wordsSuffix.size()));
}

int TestClient::reliability() const
{
    return TESTBACKEND_RELIABILITY;
}

Lexorn::SpellerPlugin *TestClient::createSpeller(const QString &language)
{
    if (!m_languages.contains(language) || m_failingLanguages.contains(language))
        return nullptr;
    const QString personalFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lexorn-testbackend/") + name();
    return TestDictionary::open(language, m_wordsFolder, personalFolder);
}

QStringList TestClient::languages() const
{
    return m_languages;
}

QString TestClient::name() const
{
    return QStringLiteral(TESTBACKEND_NAME);
}
