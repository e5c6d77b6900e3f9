#include "testdictionary.h"

#include "qtcompat_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

namespace {

// The lines of a UTF-8 list, trimmed, without empty lines and "#" comments.
bool readList(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    QtCompat::setUtf8(stream);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines->append(line);
    }
    return true;
}

// "misspelling: first, second" lines give the suggestions for that misspelling.
QHash<QString, QStringList> readSuggestions(const QString &path)
{
    QStringList lines;
    QHash<QString, QStringList> suggestions;
    if (!readList(path, &lines))
        return suggestions;
    for (const QString &line : qAsConst(lines)) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // Skips lines without a colon (-1) and lines with nothing before it (0).
        if (colon <= 0)
            continue;
        // Several lines for one misspelling add to the same entry. A line such as "teh:" makes an
        // empty entry, which suggest() takes as no suggestions.
        QStringList &entry = suggestions[line.left(colon).trimmed()];
        const QStringList candidates = line.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &candidate : candidates)
            entry.append(candidate.trimmed());
    }
    return suggestions;
}

// Whether one substitution, insertion or deletion turns @p a into @p b.
bool oneEditApart(const QString &a, const QString &b)
{
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    // Equal strings must leave here: their common prefix would reach the end, and the views below
    // would start past it.
    if (longer.size() - shorter.size() > 1 || a == b)
        return false;
    int prefix = 0;
    while (prefix < shorter.size() && shorter.at(prefix) == longer.at(prefix))
        ++prefix;
    const int skipInLonger = shorter.size() == longer.size() ? 1 : 0;
    // Compares what follows the first difference. "helo" and "hello" share "hel", then "o" equals
    // "o", so they match. "wrold" and "world" share "w", then "old" differs from "rld": swapped
    // letters count as two edits.
    return QStringView(shorter).mid(prefix + skipInLonger) == QStringView(longer).mid(prefix + 1);
}

bool isSingleWord(const QString &word)
{
    // Outer blanks are refused because readList() trims lines, so the word would come back
    // changed.
    return !word.isEmpty() && word.trimmed() == word && !word.contains(QLatin1Char('\n'))
        && !word.contains(QLatin1Char('\r'));
}

} // namespace

TestDictionary *TestDictionary::open(const QString &language, const QDir &wordsFolder, const QString &personalFolder)
{
    QStringList words;
    // Only the word list is required; a missing suggestion file just leaves that table empty.
    if (!readList(wordsFolder.filePath(language + QStringLiteral(".words")), &words))
        return nullptr;
    return new TestDictionary(language, words,
                              readSuggestions(wordsFolder.filePath(language + QStringLiteral(".suggest"))),
                              personalFile(language, personalFolder));
}

TestDictionary::TestDictionary(const QString &language, const QStringList &words,
                               const QHash<QString, QStringList> &suggestions, const QString &personalPath)
    : Lexorn::SpellerPlugin(language)
    , m_words(words)
    , m_suggestions(suggestions)
    , m_personalPath(personalPath)
{
    // A personal list that cannot be read is treated as empty.
    QStringList personalWords;
    readList(m_personalPath, &personalWords);
    m_known = QSet<QString>(m_words.cbegin(), m_words.cend());
    for (const QString &word : qAsConst(personalWords))
        m_known.insert(word);
}

// LEXORN_TESTBACKEND_CLOSED names a file that learns, a line each, which
// dictionaries were deleted, so that a test can tell which are still alive.
TestDictionary::~TestDictionary()
{
    const QString closedLog = qEnvironmentVariable("LEXORN_TESTBACKEND_CLOSED");
    if (closedLog.isEmpty())
        return;
    QFile log(closedLog);
    if (log.open(QIODevice::Append))
        log.write(language().toUtf8() + '\n');
}

bool TestDictionary::isCorrect(const QString &word) const
{
    // Nothing to flag in an empty string.
    if (word.isEmpty() || knows(word))
        return true;
    // Like real dictionaries: "The" at the start of a sentence and "THE" in
    // a heading are the listed "the"; "BERLIN" is the listed "Berlin".
    const QString lowerFirst = word.left(1).toLower() + word.mid(1);
    if (knows(lowerFirst))
        return true;
    // Only words wholly in capitals get the further tries. "tHE" is wrong even though "the" is
    // listed, and so is "berlin" when the list has "Berlin".
    if (word != word.toUpper())
        return false;
    const QString lower = word.toLower();
    return knows(lower) || knows(lower.left(1).toUpper() + lower.mid(1));
}

QStringList TestDictionary::suggest(const QString &word) const
{
    QStringList result = m_replacements.value(word);
    const auto listed = m_suggestions.constFind(word);
    // An entry in the fixed table replaces the scan for near words, even when it is empty.
    const QStringList more = listed != m_suggestions.constEnd() ? *listed : nearWords(word);
    for (const QString &candidate : more) {
        if (!result.contains(candidate))
            result.append(candidate);
    }
    return result;
}

bool TestDictionary::storeReplacement(const QString &bad, const QString &good)
{
    if (bad.isEmpty() || good.isEmpty())
        return false;
    QStringList &replacements = m_replacements[bad];
    // Removing first moves a repeated replacement to the front, so the latest choice is suggested
    // first and appears once.
    replacements.removeAll(good);
    replacements.prepend(good);
    return true;
}

QString TestDictionary::personalFile(const QString &language, const QString &personalFolder)
{
    return personalFolder + QLatin1Char('/') + language + QStringLiteral(".personal");
}

bool TestDictionary::readPersonalWords(const QString &path, QStringList *words)
{
    words->clear();
    // exists() follows links and is false for a dangling one. The second test sends that case to
    // readList(), which fails, instead of passing it off as an empty list.
    return (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) || readList(path, words);
}

bool TestDictionary::writePersonalWords(const QString &path, const QStringList &words)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // The words go to a temporary file that commit() renames into place. A failed write makes
    // commit() return false and leaves the old list as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &entry : words)
        file.write(entry.toUtf8() + '\n');
    return file.commit();
}

bool TestDictionary::addToPersonal(const QString &word)
{
    // One word per line: anything that would break the file is refused.
    if (!isSingleWord(word))
        return false;

    // Start from the file, not from memory: another dictionary of the same
    // language may have added words since this one was made.
    QStringList updated;
    readList(m_personalPath, &updated);
    if (!updated.contains(word)) {
        updated.append(word);
        // Returning here leaves m_known alone, so a word that was not saved is not accepted
        // either.
        if (!writePersonalWords(m_personalPath, updated))
            return false;
    }

    // Inserts the whole list, which also picks up words that other dictionaries saved meanwhile.
    for (const QString &entry : qAsConst(updated))
        m_known.insert(entry);
    return true;
}

bool TestDictionary::addToSession(const QString &word)
{
    if (word.isEmpty())
        return false;
    m_known.insert(word);
    return true;
}

bool TestDictionary::knows(const QString &word) const
{
    return m_known.contains(word);
}

QStringList TestDictionary::nearWords(const QString &word) const
{
    QStringList near;
    // Compares with the word list only: personal and session words are accepted but not suggested.
    for (const QString &candidate : m_words) {
        if (oneEditApart(word, candidate))
            near.append(candidate);
    }
    return near;
}
