#ifndef LEXORN_TESTDICTIONARY_H
#define LEXORN_TESTDICTIONARY_H

#include <LexornCore/spellerplugin.h>

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QSet>

// One language of the test backend: the words of "<code>.words", optional
// fixed suggestions from "<code>.suggest", personal words kept in a file of
// the user's data folder, session words and replacements kept in memory.
class TestDictionary : public Lexorn::SpellerPlugin
{
public:
    // Null when the word list of @p language cannot be read.
    static TestDictionary *open(const QString &language, const QDir &wordsFolder, const QString &personalFolder);
    // The file of the personal words of @p language in @p personalFolder.
    static QString personalFile(const QString &language, const QString &personalFolder);
    // No words when the file does not exist; false when it cannot be read.
    static bool readPersonalWords(const QString &path, QStringList *words);
    // One word a line, written whole; false when the file cannot be written.
    static bool writePersonalWords(const QString &path, const QStringList &words);

    ~TestDictionary() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word) const override;
    bool storeReplacement(const QString &bad, const QString &good) override;
    bool addToPersonal(const QString &word) override;
    bool addToSession(const QString &word) override;

private:
    TestDictionary(const QString &language, const QStringList &words, const QHash<QString, QStringList> &suggestions,
                   const QString &personalPath);

    bool knows(const QString &word) const;
    QStringList nearWords(const QString &word) const;

    const QStringList m_words;
    const QHash<QString, QStringList> m_suggestions;
    const QString m_personalPath;
    QSet<QString> m_known;
    QHash<QString, QStringList> m_replacements;
};

#endif
