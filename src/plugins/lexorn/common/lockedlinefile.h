#ifndef LEXORN_LOCKEDLINEFILE_H
#define LEXORN_LOCKEDLINEFILE_H

#include "lockedfile.h"

#include <QtCore/QStringList>

namespace Lexorn {

// A UTF-8 text file of lines that several processes may change at once,
// kept as a LockedFile. Lines that cannot be decoded (invalid UTF-8, control
// characters other than tab) are never handed out and never dropped.
class LockedLineFile
{
public:
    // The logging category of the backend using the file, for its warnings.
    using Log = LockedFile::Log;

    LockedLineFile(const QString &path, Log log);

    QString path() const;
    // Why the last read() or update() failed.
    QString errorString() const;

    // The readable, non-empty lines; false when the file exists but cannot
    // be read. Skipped lines are reported with one warning.
    bool read(QStringList &lines) const;

    // Under the lock: reads the file again and lets @p edit change its
    // readable lines (adding only storable ones); when @p edit returns true,
    // writes them back after the unreadable ones. @p lines receives the
    // readable lines the file now holds. False when the file could not be
    // locked, read or written.
    bool update(const std::function<bool(QStringList &lines)> &edit, QStringList &lines);

    // Whether @p line can be stored and read back unchanged: not empty, no
    // unpaired surrogate, no control character other than tab.
    static bool isStorable(const QString &line);

private:
    struct Content {
        QStringList lines;
        QList<QByteArray> unreadable;
    };

    static Content parse(QByteArray data);

    LockedFile m_file;
    Log m_log;
};

} // namespace Lexorn

#endif
