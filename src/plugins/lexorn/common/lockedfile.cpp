/*
 * Reads a user's file, and changes it by read, edit and write under a lock shared with other
 * processes. update() checks the paths, takes the lock through acquire(), clears leftover scratch
 * files, reads the content, hands it to the caller's function and writes the result. read() alone
 * takes no lock. Failures go through fail(), which logs them and keeps the text for errorString().
 */
#include "lockedfile.h"

#include "lockfilecheck_p.h"
#include "userfile.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QThread>

namespace Lexorn {

namespace {

// Another process holds the lock only for one read and one write.
constexpr int lockTimeoutMs = 10000;

// QLockFile's own waiting starts at 100 ms and doubles, far more than the
// lock is ever held; poll in short, growing steps instead.
bool acquire(QLockFile &lock, const QString &lockPath)
{
    const QString takeOverPath = LockFileCheck::takeOverPath(lockPath);
    QDeadlineTimer deadline(lockTimeoutMs);
    unsigned long pause = 1;
    // The deadline is looked at after each failed try, also after a continue, so there is at least
    // one try and removing abandoned files cannot go on for ever. The pauses run 1, 2, 4, 8, 16,
    // 32 and then 50 ms.
    while (!lock.tryLock(0)) {
        // Waiting helps only while someone else holds the lock; other errors end it at once.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        if (LockFileCheck::state(lockPath) == LockFileCheck::State::Abandoned) {
            lock.removeStaleLockFile();
            continue;
        }
        if (LockFileCheck::state(takeOverPath) == LockFileCheck::State::Abandoned) {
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

// A later success does not clear m_error, so errorString() is meaningful only after a call that
// returned false.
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

// The edit runs while the lock is held, so it should be quick: other writers give up after
// lockTimeoutMs. When it returns false, its content is dropped and update() still returns true, so
// true does not mean that the file was written.
bool LockedFile::update(const std::function<bool(QByteArray &content)> &edit)
{
    if (m_path.isEmpty())
        return fail(QStringLiteral("No home folder (HOME is not set): the file is not written"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString lockPath = m_path + QStringLiteral(".lock");
    const QString unusable = LockFileCheck::firstNotRegular({lockPath, LockFileCheck::takeOverPath(lockPath)});
    if (!unusable.isEmpty())
        return fail(QStringLiteral("Cannot lock %1: the lock file %2 is not a regular file").arg(m_path, unusable));
    QLockFile lock(lockPath);
    if (!acquire(lock, lockPath)) {
        return fail(lock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("Cannot lock %1: another process holds %2").arg(m_path, lockPath)
                        : QStringLiteral("Cannot lock %1: cannot create %2").arg(m_path, lockPath));
    }
    removeScratchFiles(UserFile::writeTarget(m_path));

    // Read only once the lock is held: older content could miss another process's last write, and
    // writing it back would undo that.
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
