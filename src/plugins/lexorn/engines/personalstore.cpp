/*
 * Keeps a user's words and replacements in memory as a copy of two line files. A change goes to
 * the file first, through LockedLineFile::update() and a callback that edits the current lines;
 * the resulting lines then replace the copy, which brings in what other processes wrote. When a
 * read or write fails, the copy stays as it was. Lines of an unexpected shape are skipped on the
 * way into memory, so the copy can hold fewer entries than the file.
 */
#include "personalstore.h"

#include "homefolder_p.h"
#include "replacementlines.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

namespace Lexorn {

namespace {

constexpr QChar fieldSeparator = QLatin1Char('\t');

// The tab divides the two halves of a replacement line, so a field containing one would be split
// in the wrong place.
bool isStorableField(const QString &text)
{
    return LockedLineFile::isStorable(text) && !text.contains(fieldSeparator);
}

// No folder, no file: the lists then stay empty and are never written.
QString fileIn(const QString &folder, const QString &code, const QString &suffix)
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + code + suffix;
}

} // namespace

PersonalStore::PersonalStore(const QString &folder, const QString &code, LockedLineFile::Log log)
    : m_log(log)
    , m_wordFile(fileIn(folder, code, QStringLiteral(".dic")), log)
    , m_replacementFile(fileIn(folder, code, QStringLiteral(".replacements")), log)
{
    // The result is dropped here: a list that cannot be read starts empty, and a caller who must
    // know calls reload() again.
    reload();
}

QString PersonalStore::defaultFolder()
{
    // Without a home Qt would answer "/.local/share".
    const QString dataHome = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    // An unset variable gives an empty path, which Qt counts as relative, so the home folder then
    // decides.
    if (QDir::isRelativePath(dataHome) && homeFolder().isEmpty())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexorn/personal");
}

QStringList PersonalStore::codes(const QString &folder)
{
    // Only word lists count: a code that has replacements but no ".dic" file is not reported.
    const QString suffix = QStringLiteral(".dic");
    QStringList found;
    if (folder.isEmpty())
        return found;
    const QStringList files =
        QDir(folder).entryList({QLatin1Char('*') + suffix}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString &file : files) {
        if (file.size() > suffix.size())
            found.append(file.chopped(suffix.size()));
    }
    return found;
}

QString PersonalStore::wordFile() const
{
    return m_wordFile.path();
}

bool PersonalStore::reload()
{
    QStringList lines;
    const bool wordsRead = m_wordFile.read(lines);
    if (wordsRead)
        takeWords(lines);
    // Emptied so that no words can pass for replacements. The two files are taken independently,
    // and a failure of one does not hold back the other.
    lines.clear();
    const bool replacementsRead = m_replacementFile.read(lines);
    if (replacementsRead)
        takeReplacements(lines);
    return wordsRead && replacementsRead;
}

const WordSet &PersonalStore::words() const
{
    return m_words;
}

bool PersonalStore::refuseWord(const QString &word, const QString &why) const
{
    qCWarning(m_log).noquote() << QStringLiteral("\"%1\" is not kept in %2: %3").arg(word, wordFile(), why);
    return false;
}

bool PersonalStore::addWord(const QString &word)
{
    if (!isStorableField(word))
        return refuseWord(word,
                          QStringLiteral("a line of the list holds no control character, tab or unpaired "
                                         "surrogate"));
    QStringList lines;
    const bool updated = m_wordFile.update(
        [&word](QStringList &current) {
            // Tested against the lines just read, not m_words, so a word another process added
            // meanwhile is not stored twice. The callback's result says whether it changed the
            // lines.
            if (current.contains(word))
                return false;
            current.append(word);
            return true;
        },
        lines);
    if (!updated)
        return false;
    takeWords(lines);
    return true;
}

QStringList PersonalStore::wordList() const
{
    return m_wordList;
}

PersonalStore::Removal PersonalStore::removeWord(const QString &word)
{
    bool found = false;
    QStringList lines;
    const bool updated = m_wordFile.update(
        [&word, &found](QStringList &current) {
            // Takes out every copy of the word. The outcome leaves through the captured flag
            // because the result of update() tells only whether the file could be processed.
            found = current.removeAll(word) > 0;
            return found;
        },
        lines);
    if (!updated)
        return Removal::Failed;
    takeWords(lines);
    return found ? Removal::Removed : Removal::Absent;
}

QString PersonalStore::replacement(const QString &bad) const
{
    return m_replacements.value(bad);
}

bool PersonalStore::storeReplacement(const QString &bad, const QString &good)
{
    // Refused without a warning, unlike an unsuitable word in addWord().
    if (!isStorableField(bad) || !isStorableField(good) || bad == good)
        return false;
    QStringList lines;
    const bool updated = m_replacementFile.update(
        [&bad, &good](QStringList &current) { return ReplacementLines::assign(current, bad, good, fieldSeparator); },
        lines);
    if (!updated)
        return false;
    takeReplacements(lines);
    return true;
}

void PersonalStore::takeWords(const QStringList &lines)
{
    m_words = WordSet();
    m_wordList.clear();
    for (const QString &line : lines) {
        // addWord() writes no line with a tab, so one that has it came from elsewhere; it is left
        // out of both the set and the list.
        if (!line.contains(fieldSeparator)) {
            m_words.insert(line);
            m_wordList.append(line);
        }
    }
}

void PersonalStore::takeReplacements(const QStringList &lines)
{
    m_replacements.clear();
    for (const QString &line : lines) {
        // For "teh", a tab and "the", the separator is at 3, so left(3) gives "teh" and mid(4)
        // gives "the".
        const int separator = line.indexOf(fieldSeparator);
        const QString bad = line.left(separator);
        const QString good = line.mid(separator + 1);
        // Position -1 means no tab and 0 an empty misspelling; both are skipped, as is a second
        // tab. When a misspelling occurs twice, the later line wins.
        if (separator > 0 && !good.isEmpty() && !good.contains(fieldSeparator))
            m_replacements.insert(bad, good);
    }
}

} // namespace Lexorn
