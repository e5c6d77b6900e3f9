#include "lockedfile.h"

#include "userfile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QThread>

#include <sys/stat.h>

namespace Lexorn {

namespace {

// Another process holds the lock only for one read and one write.
constexpr int lockTimeoutMs = 10000;
// A process killed right after creating the lock file leaves it empty, and
// QLockFile can then not tell that its owner is gone; such a lock is taken
// over once it is this old, well within the time a writer waits.
constexpr qint64 unreadableLockMs = 3000;

// Whether @p path is missing or a regular file. A lock file is opened for
// reading to learn its owner: a FIFO would block that for good, and a folder
// would pass for a lock another process holds.
bool isRegularOrMissing(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
}

// A lock file that names no owner, left so long ago that no live process
// can still be filling it in. As for QLockFile, a time far in the future
// (a clock set back since) is old too.
bool isAbandoned(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    return info.exists() && isRegularOrMissing(lockPath) && !QLockFile(lockPath).getLockInfo(&pid, &host, &application)
        && qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) > unreadableLockMs;
}

// QLockFile removes a dead owner's lock while holding a lock file of its own
// beside it; one killed right then leaves that empty too, and no one could
// take the dead owner's lock over for half a minute.
QString takeOverPathOf(const QString &lockPath)
{
    return lockPath + QStringLiteral(".rmlock");
}

// QLockFile's own waiting starts at 100 ms and doubles, far more than the
// lock is ever held; poll in short, growing steps instead.
bool acquire(QLockFile &lock, const QString &lockPath)
{
    const QString takeOverPath = takeOverPathOf(lockPath);
    QDeadlineTimer deadline(lockTimeoutMs);
    unsigned long pause = 1;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        if (isAbandoned(lockPath)) {
            lock.removeStaleLockFile();
            continue;
        }
        if (isAbandoned(takeOverPath)) {
            QFile::remove(takeOverPath);
            continue;
        }
        QThread::msleep(pause);
        pause = qMin(pause * 2, 50ul);
    }
    return true;
}

// Every writer holds the lock while its scratch file exists, so under the
// lock any scratch file is a killed writer's.
void removeScratchFiles(const QString &target)
{
    const QFileInfo info(target);
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".lexorn-*")},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (UserFile::isScratchName(target, name))
            folder.remove(name);
    }
}

} // namespace

LockedFile::LockedFile(const QString &path, Log log)
    : m_path(path)
    , m_log(log)
{
}

QString LockedFile::path() const
{
    return m_path;
}

QString LockedFile::errorString() const
{
    return m_error;
}

bool LockedFile::fail(const QString &error) const
{
    m_error = error;
    qCWarning(m_log).noquote() << error;
    return false;
}

bool LockedFile::read(QByteArray &content) const
{
    QString error;
    if (UserFile::read(m_path, content, error) == UserFile::ReadStatus::Failed)
        return fail(error);
    return true;
}

bool LockedFile::update(const std::function<bool(QByteArray &content)> &edit)
{
    if (m_path.isEmpty())
        return fail(QStringLiteral("No home folder (HOME is not set): the file is not written"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString lockPath = m_path + QStringLiteral(".lock");
    for (const QString &path : {lockPath, takeOverPathOf(lockPath)}) {
        if (!isRegularOrMissing(path))
            return fail(QStringLiteral("Cannot lock %1: the lock file %2 is not a regular file").arg(m_path, path));
    }
    QLockFile lock(lockPath);
    if (!acquire(lock, lockPath)) {
        return fail(lock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("Cannot lock %1: another process holds %2").arg(m_path, lockPath)
                        : QStringLiteral("Cannot lock %1: cannot create %2").arg(m_path, lockPath));
    }
    removeScratchFiles(UserFile::writeTarget(m_path));

    QByteArray content;
    if (!read(content))
        return false;
    if (!edit(content))
        return true;
    QString error;
    if (!UserFile::write(m_path, content, error))
        return fail(error);
    return true;
}

} // namespace Lexorn
