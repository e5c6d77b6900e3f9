/*
 * Reads a file whole through one descriptor, and replaces one by renaming a finished scratch file
 * over it. write() resolves symbolic links first, creates the scratch file beside the resolved
 * target, copies owner and mode, then writes, flushes and renames; a failure after creation
 * removes the scratch file. isScratchName() relies on the same infix and suffix length as
 * scratchName(), so the two must change together.
 */
#include "userfile.h"

#include "writethrough_p.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lexorn {

namespace {

const QString scratchInfix = QStringLiteral(".lexorn-");
constexpr int scratchSuffixLength = 6;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString failure(const QString &what, const QString &path, int error)
{
    // The three-argument arg() substitutes in one pass, so a path that itself contains "%3" is
    // left alone.
    return QStringLiteral("%1 %2: %3").arg(what, path, systemError(error));
}

// Calls close() once and takes EINTR for success: on Linux the descriptor is already released
// then, and a second close could hit one that another thread has just opened.
int closeRetrying(int fd)
{
    return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

bool writeAll(int fd, const QByteArray &content)
{
    const char *next = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        // write() may accept fewer bytes than asked: of 10 bytes with 4 taken, the next round
        // starts at the fifth with 6 left.
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

QString scratchName(const QString &target)
{
    // The array's size less its terminating NUL gives 62 letters, and bounded() excludes its
    // limit, so the NUL is never picked.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + scratchInfix;
    for (int i = 0; i < scratchSuffixLength; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return name;
}

// Makes the rename itself survive a crash of the machine.
void syncFolder(const QString &folder)
{
    // A failure here is not reported, since the rename has already taken effect.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    closeRetrying(fd);
}

} // namespace

UserFile::ReadStatus UserFile::read(const QString &path, QByteArray &content, QString &error)
{
    content.clear();
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadStatus::Missing;
        error = failure(QStringLiteral("Cannot open"), path, errno);
        return ReadStatus::Failed;
    }
    struct stat status;
    // Checking the open descriptor rather than the path ensures that the file tested is the file
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("Not a regular file, not read: %1").arg(path);
        closeRetrying(fd);
        return ReadStatus::Failed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The size is only a hint, capped at 1 GiB; the loop below reads until end of file, so a file
    // that grows or reports size 0 is still read whole.
    if (status.st_size > 0)
        content.reserve(int(qMin<qint64>(status.st_size, 1 << 30)));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = failure(QStringLiteral("Cannot read"), path, errno);
            closeRetrying(fd);
            // Drops what was read so far, so that a caller never takes half a file for the
            // content.
            content.clear();
            return ReadStatus::Failed;
        }
        content.append(buffer, int(got));
    }
    closeRetrying(fd);
    return ReadStatus::Read;
}

QString UserFile::writeTarget(const QString &path)
{
    return WriteThrough::target(path);
}

bool UserFile::write(const QString &path, const QByteArray &content, QString &error)
{
    const QString refusedLink = WriteThrough::refusedLink(path);
    if (!refusedLink.isEmpty()) {
        error = QStringLiteral("Not written through the symbolic link %1, which belongs to another user than the "
                               "file it names or than this process: %2")
                    .arg(refusedLink, path);
        return false;
    }
    const QString target = writeTarget(path);
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat existing;
    const bool exists = ::stat(nativeTarget.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        error = QStringLiteral("Not a regular file, not replaced: %1").arg(target);
        return false;
    }

    QString scratch;
    int fd = -1;
    // O_EXCL makes open() fail on a name already taken, and only that error leads to another
    // random name. For a new file, mode 0666 less the umask is final.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        scratch = scratchName(target);
        fd = ::open(QFile::encodeName(scratch).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            error = failure(QStringLiteral("Cannot create a file beside"), target, errno);
            return false;
        }
    }
    if (fd < 0) {
        error = QStringLiteral("Cannot create a file beside %1").arg(target);
        return false;
    }
    const QByteArray nativeScratch = QFile::encodeName(scratch);
    // The owner is set before the mode because changing it can clear the set-user-ID and
    // set-group-ID bits. The mask drops the file type: 0100644 becomes 0644.
    if (exists) {
        // Failing here is no reason to lose the write: an unprivileged
        // process cannot give the file away, and gets its own.
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
            ::fchown(fd, uid_t(-1), existing.st_gid);
        ::fchmod(fd, existing.st_mode & 07777);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        // The message is built first, as the close and unlink that follow may overwrite errno.
        error = failure(QStringLiteral("Cannot write"), target, errno);
        closeRetrying(fd);
        ::unlink(nativeScratch.constData());
        return false;
    }
    if (closeRetrying(fd) != 0) {
        error = failure(QStringLiteral("Cannot write"), target, errno);
        ::unlink(nativeScratch.constData());
        return false;
    }
    // The scratch file shares the target's folder, so the rename replaces the target in one step:
    // other processes see the old content or the new.
    if (::rename(nativeScratch.constData(), nativeTarget.constData()) != 0) {
        error = failure(QStringLiteral("Cannot replace"), target, errno);
        ::unlink(nativeScratch.constData());
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

bool UserFile::isScratchName(const QString &target, const QString &name)
{
    const QString prefix = QFileInfo(target).fileName() + scratchInfix;
    // For "words.txt" a match has 9 + 8 + 6 = 23 characters. The target must be the resolved one,
    // as scratch files lie beside that and not beside a link.
    return name.size() == prefix.size() + scratchSuffixLength && name.startsWith(prefix);
}

} // namespace Lexorn
