/*
 * A spelling backend for tests that serves word lists from a folder and keeps personal words in
 * files under the user's data folder. The constructor fixes the languages from the names of the
 * word lists, and later calls answer from that list. Opening dictionaries and reading or writing
 * personal words is left to TestDictionary. Environment variables let a test choose the folder,
 * make languages fail and log which dictionaries were requested.
 */
#include "testclient.h"

#include "testdictionary.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace {

const QString wordsSuffix = QStringLiteral(".words");
const QString personalSuffix = QStringLiteral(".personal");

// LEXORN_TESTBACKEND_WORDS lets a test serve lists of its own instead of the
// folder the plug-in was built with.
QString wordsFolderPath()
{
    // A variable that is set but empty counts as unset.
    const QString chosen = qEnvironmentVariable("LEXORN_TESTBACKEND_WORDS");
    return chosen.isEmpty() ? QStringLiteral(TESTBACKEND_WORDS_DIR) : chosen;
}

} // namespace

// A failing language is still reported by languages(), but createSpeller() returns null for it.
// The names built into the plug-in and those from the environment add up, both separated by
// commas.
TestClient::TestClient(QObject *parent)
    : Lexorn::Client(parent)
    , m_wordsFolder(wordsFolderPath())
    , m_failingLanguages(QStringLiteral(TESTBACKEND_FAILING_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts)
                         + qEnvironmentVariable("LEXORN_TESTBACKEND_FAILING").split(QLatin1Char(','), Qt::SkipEmptyParts))
{
    // Read once: the languages a backend reports must not change while it is loaded.
    const QStringList files = m_wordsFolder.entryList({QLatin1Char('*') + wordsSuffix}, QDir::Files, QDir::Name);
    // The file name without its suffix is the language: en_US.words gives en_US.
    for (const QString &file : files)
        m_languages.append(file.chopped(wordsSuffix.size()));
}

int TestClient::reliability() const
{
    return TESTBACKEND_RELIABILITY;
}

Lexorn::SpellerPlugin *TestClient::createSpeller(const QString &language)
{
    // LEXORN_TESTBACKEND_OPENED names a file that learns, a line each, which
    // dictionaries were asked for.
    const QString openedLog = qEnvironmentVariable("LEXORN_TESTBACKEND_OPENED");
    // Logged before the language is checked, so requests that are refused appear as well.
    if (!openedLog.isEmpty()) {
        QFile log(openedLog);
        if (log.open(QIODevice::Append))
            log.write(language.toUtf8() + '\n');
    }
    if (!m_languages.contains(language) || m_failingLanguages.contains(language))
        return nullptr;
    return TestDictionary::open(language, m_wordsFolder, personalFolder());
}

QStringList TestClient::languages() const
{
    return m_languages;
}

QString TestClient::name() const
{
    return QStringLiteral(TESTBACKEND_NAME);
}

// The backend's name is part of the path, so test backends built with different names keep their
// personal words apart.
QString TestClient::personalFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/lexorn-testbackend/") + name();
}

// Read from the folder on each call, unlike the languages, because lists come and go while the
// backend is loaded. A folder that does not exist yet gives no lists.
QStringList TestClient::storedPersonalLists() const
{
    QStringList lists;
    for (const QString &file :
         QDir(personalFolder()).entryList({QLatin1Char('*') + personalSuffix}, QDir::Files, QDir::Name))
        lists.append(file.chopped(personalSuffix.size()));
    return lists;
}

// Each language has a list of its own, named like the language. An unknown language gets an empty
// name, and the second argument is left as it was.
QString TestClient::personalListOf(const QString &language, QString &) const
{
    return m_languages.contains(language) ? language : QString();
}

QString TestClient::personalListFile(const QString &list) const
{
    return TestDictionary::personalFile(list, personalFolder());
}

bool TestClient::personalWords(const QString &list, QStringList &words, QString &errorString) const
{
    if (TestDictionary::readPersonalWords(personalListFile(list), &words))
        return true;
    errorString = QStringLiteral("unreadable");
    return false;
}

// On success removed holds the words that were in the list, each once: with a, b, a stored,
// removing a, c, a leaves b and reports a single a. On failure it is empty and errorString says
// whether reading or writing failed.
bool TestClient::removePersonalWords(const QString &list, const QStringList &words, QStringList &removed,
                                     QString &errorString)
{
    removed.clear();
    QStringList kept;
    if (!personalWords(list, kept, errorString))
        return false;
    for (const QString &word : words) {
        if (kept.removeAll(word) > 0)
            removed.append(word);
    }
    // When no word matched, the file is not written and the call still succeeds.
    if (removed.isEmpty() || TestDictionary::writePersonalWords(personalListFile(list), kept))
        return true;
    // The file could not be rewritten, so no word may be reported as removed.
    removed.clear();
    errorString = QStringLiteral("unwritable");
    return false;
}

QStringList TestClient::personalListLocations() const
{
    return {personalFolder()};
}

QString TestClient::wordListOf(const QString &language) const
{
    if (!m_languages.contains(language))
        return QString();
    // canonicalFilePath() resolves symbolic links and gives an empty string if the file has gone
    // since the languages were read.
    return QFileInfo(m_wordsFolder.filePath(language + wordsSuffix)).canonicalFilePath();
}
