#ifndef LEXORN_LOCKEDFILE_H
#define LEXORN_LOCKEDFILE_H

#include <QtCore/QByteArray>
#include <QtCore/QLoggingCategory>

#include <functional>

namespace Lexorn {

// A user's file that several processes may change at once: every change is
// made under a lock file beside it, on a fresh read, and written whole with
// UserFile::write(). Failures are warned about in the owner's category.
class LockedFile
{
public:
    // The logging category of the backend or tool using the file.
    using Log = const QLoggingCategory &(*)();

    // An empty @p path, for a user without a home folder, reads as an
    // empty file and is never written.
    LockedFile(const QString &path, Log log);

    QString path() const;
    // Why the last read() or update() failed.
    QString errorString() const;

    // The content, empty for a missing file; false when the file exists
    // but cannot be read or is not a regular file.
    bool read(QByteArray &content) const;

    // Under the lock: reads the file again and lets @p edit change the
    // content; when @p edit returns true, writes it. False when the file
    // could not be locked, read or written; it is then unchanged.
    bool update(const std::function<bool(QByteArray &content)> &edit);

private:
    bool fail(const QString &error) const;

    QString m_path;
    Log m_log;
    mutable QString m_error;
};

} // namespace Lexorn

#endif
