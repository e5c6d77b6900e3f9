#ifndef LEXORN_USERFILE_H
#define LEXORN_USERFILE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Lexorn {

// Reading and writing the files a user keeps (word lists, replacement
// lists): only regular files are read, so that a FIFO or a device never
// blocks or feeds a checker, and a file is only ever replaced whole, so
// that a killed writer or a full disk leaves the old content intact.
class UserFile
{
public:
    enum class ReadStatus {
        Missing, // no file: an empty list
        Read,
        Failed, // see the error text
    };

    // The content of @p path. A FIFO, device or folder is refused by name
    // without being opened for long: it is opened non-blocking first.
    static ReadStatus read(const QString &path, QByteArray &content, QString &error);

    // Replaces @p path by a file holding @p content: written to a new file
    // beside it, flushed to the disk, then renamed over it. A symbolic link
    // is written through to the file it names (dotfile managers rely on
    // that) when it belongs to this process's user and to the owner of that
    // file (see WriteThrough), and an existing file keeps its permissions,
    // and its owner where the process may set it. On failure the old file
    // is untouched and the new one removed.
    static bool write(const QString &path, const QByteArray &content, QString &error);

    // The file a write of @p path replaces: @p path with its symbolic
    // links followed, also when the last one names a file not yet there.
    static QString writeTarget(const QString &path);

    // Whether @p name is one of the files write() makes beside @p target
    // while it writes; those a killed writer left behind are removed by
    // whoever next holds the file's lock.
    static bool isScratchName(const QString &target, const QString &name);
};

} // namespace Lexorn

#endif
