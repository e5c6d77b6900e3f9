#ifndef LEXORN_PERSONALSTORE_H
#define LEXORN_PERSONALSTORE_H

#include "lockedlinefile.h"
#include "wordset.h"

#include <QtCore/QHash>

namespace Lexorn {

// The user's own words and remembered replacements for one dictionary code,
// kept in "<code>.dic" (one word a line) and "<code>.replacements" (the
// misspelling, a tab, its replacement) in a folder of their own. Every change
// merges with what other processes wrote in the meantime.
class PersonalStore
{
public:
    PersonalStore(const QString &folder, const QString &code, LockedLineFile::Log log);

    enum class Removal {
        Removed,
        Absent,
        Failed, // the list could not be read or written
    };

    // The per-user folder of personal word lists; empty without a home
    // folder, and a store made with an empty folder writes nothing.
    static QString defaultFolder();
    // The codes that have a word list in @p folder, sorted.
    static QStringList codes(const QString &folder);

    QString wordFile() const;

    // Reads both files again; false when one exists but cannot be read
    // (warned about), which then keeps what was read before.
    bool reload();

    const WordSet &words() const;
    // The words as stored, in the order they were added.
    QStringList wordList() const;
    // False when @p word cannot be stored (empty, control characters, tab,
    // unpaired surrogates; warned about) or the list cannot be written.
    bool addWord(const QString &word);
    // Warns that @p word is not kept as a personal word, and why; false.
    bool refuseWord(const QString &word, const QString &why) const;
    // Removes @p word as written (not its case variants), keeping whatever
    // other processes added in the meantime.
    Removal removeWord(const QString &word);

    // The replacement last stored for @p bad, or empty.
    QString replacement(const QString &bad) const;
    bool storeReplacement(const QString &bad, const QString &good);

private:
    void takeWords(const QStringList &lines);
    void takeReplacements(const QStringList &lines);

    LockedLineFile::Log m_log;
    LockedLineFile m_wordFile;
    LockedLineFile m_replacementFile;
    WordSet m_words;
    QStringList m_wordList;
    QHash<QString, QString> m_replacements;
};

} // namespace Lexorn

#endif
