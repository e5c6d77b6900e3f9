/*
 * Walks a chain of symbolic links one at a time, noting the owner of each. target() keeps just the
 * path where the walk ends, while refusedLink() also checks the owners against the effective user
 * and the file at the end.
 */
#include "writethrough_p.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QVector>

#include <sys/stat.h>
#include <unistd.h>

namespace Lexorn {

namespace {

// As the kernel's own limit on nested links.
constexpr int maxLinkDepth = 40;

struct Step {
    QString path;
    uid_t owner;
};

// The links from @p path on, each with its owner, and in @p target where
// they lead.
QVector<Step> followLinks(const QString &path, QString &target)
{
    QVector<Step> links;
    target = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < maxLinkDepth; ++depth) {
        const QByteArray native = QFile::encodeName(target);
        struct stat status;
        // lstat() also fails on a name that does not exist, so a link to a file not yet created
        // ends the walk with that file's path.
        if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        char link[4096];
        const ssize_t length = ::readlink(native.constData(), link, sizeof link - 1);
        if (length < 0)
            break;
        links.append({target, status.st_uid});
        // readlink() writes no terminating zero, so the length has to be passed on.
        const QString next = QFile::decodeName(QByteArray(link, int(length)));
        // A relative link counts from the directory that holds it: /a/b pointing to ../c/d leads
        // to /c/d.
        target = QDir::cleanPath(QFileInfo(target).absoluteDir().absoluteFilePath(next));
    }
    return links;
}

} // namespace

QString WriteThrough::target(const QString &path)
{
    QString target;
    followLinks(path, target);
    return target;
}

QString WriteThrough::refusedLink(const QString &path)
{
    QString target;
    const QVector<Step> links = followLinks(path, target);
    struct stat status;
    // Without a file at the end there is no owner to compare, and each link is held against the
    // effective user alone.
    const bool targetExists = ::stat(QFile::encodeName(target).constData(), &status) == 0;
    for (const Step &link : links) {
        if (link.owner != ::geteuid() || (targetExists && status.st_uid != link.owner))
            return link.path;
    }
    return QString();
}

} // namespace Lexorn
