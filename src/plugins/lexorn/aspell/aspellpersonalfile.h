#ifndef LEXORN_ASPELLPERSONALFILE_H
#define LEXORN_ASPELLPERSONALFILE_H

#include "lockedfile.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

class QTextCodec;

namespace Lexorn {

// One of GNU Aspell's personal files, read and written by Lexorn itself
// with the discipline of a LockedFile, since Aspell rewrites them in place
// without a lock: the word list (".pws": a header line
// "personal_ws-1.1 LANG COUNT [ENCODING]", then one word a line) or the
// replacement list (".prepl": "personal_repl-1.1 LANG 0 [ENCODING]", then
// one "MISSPELLING REPLACEMENT" a line). Lines are read in the encoding the
// header names, or without one in the language's own character set; they
// are written back in UTF-8 under a header saying so. Lines that cannot be
// decoded are kept as they are.
class AspellPersonalFile
{
public:
    enum class Kind {
        Words,
        Replacements,
    };

    // @p legacyCodec reads files whose header names no encoding.
    AspellPersonalFile(Kind kind, const QString &path, const QString &language, QTextCodec *legacyCodec,
                       LockedFile::Log log);

    QString path() const;
    QString errorString() const;

    // The entries (words, or misspelling and replacement separated by a
    // space) in the file's order, with the line of each in @p lines when
    // asked; false when the file exists but cannot be read or is no Aspell
    // list of this kind.
    bool read(QStringList &entries, QVector<int> *lines = nullptr) const;

    // Under the file's lock: reads it again and lets @p edit change the
    // entries; when @p edit returns true writes them. @p entries receives
    // what the file now holds. False, the file unchanged, on failure.
    bool update(const std::function<bool(QStringList &entries)> &edit, QStringList &entries);

    // Whether @p word can be stored as one entry and read back unchanged:
    // not empty, no white space, no control character, no unpaired
    // surrogate.
    static bool isStorableWord(const QString &word);

private:
    struct Content {
        QByteArray language;
        QStringList entries;
        // The line of each entry, counting the header as line 1.
        QVector<int> entryLines;
        QList<QByteArray> undecodable;
    };

    bool parse(const QByteArray &data, Content &content) const;
    QByteArray serialize(const Content &content) const;

    Kind m_kind;
    LockedFile m_file;
    LockedFile::Log m_log;
    QByteArray m_language;
    QTextCodec *m_legacyCodec;
    mutable QString m_error;
};

} // namespace Lexorn

#endif
