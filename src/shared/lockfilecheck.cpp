#include "lockfilecheck_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>

#include <sys/stat.h>

namespace Lexorn {

namespace {

// Far longer than a live writer takes to name itself, well within the time
// a writer waits for a lock.
constexpr qint64 unnamedLockMs = 3000;

// The type of the file @p path names, without following a link; 0 when
// there is none.
mode_t typeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

LockFileCheck::State LockFileCheck::state(const QString &lockPath)
{
    if (typeOf(lockPath) != S_IFREG)
        return State::Ordinary;
    qint64 pid = 0;
    QString host;
    QString application;
    if (QLockFile(lockPath).getLockInfo(&pid, &host, &application))
        return State::Ordinary;
    const QFileInfo info(lockPath);
    if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) > unnamedLockMs)
        return State::Abandoned;
    return info.exists() ? State::BeingWritten : State::Ordinary;
}

QString LockFileCheck::takeOverPath(const QString &lockPath)
{
    return lockPath + QStringLiteral(".rmlock");
}

QString LockFileCheck::firstNotRegular(const QStringList &locks)
{
    for (const QString &lock : locks) {
        const mode_t type = typeOf(lock);
        if (type != 0 && type != S_IFREG)
            return lock;
    }
    return QString();
}

} // namespace Lexorn
