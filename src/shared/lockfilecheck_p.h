#ifndef LEXORN_LOCKFILECHECK_P_H
#define LEXORN_LOCKFILECHECK_P_H

#include <QtCore/QStringList>

namespace Lexorn {

// What Lexorn makes sure of before it waits for one of the lock files that
// QLockFile keeps beside a user's file, or takes it over. QLockFile takes
// over the lock of a dead owner only once the owner's name is in it: a
// process killed right after creating the file leaves it empty, and QLockFile
// would then wait half a minute for it to go stale. It opens a lock to read
// the owner, which blocks for good on a FIFO, and takes a folder for a lock
// that a live process holds.
class LockFileCheck
{
public:
    enum class State {
        // Missing, naming its owner, or not a regular file: QLockFile's to
        // handle, or the caller's to refuse.
        Ordinary,
        // Names no owner yet, but its writer may still be filling it in.
        BeingWritten,
        // Names no owner and is older than any writer takes: its writer was
        // killed, and it may be removed. As for QLockFile, a time far in the
        // future (a clock set back since) is old too.
        Abandoned,
    };
    static State state(const QString &lockPath);

    // The lock file QLockFile holds beside @p lockPath while it removes a
    // dead owner's lock; one killed right then leaves it empty too, and no
    // one could take the dead owner's lock over for half a minute.
    static QString takeOverPath(const QString &lockPath);

    // The first of @p locks that is there but is not a regular file, or
    // empty when there is none.
    static QString firstNotRegular(const QStringList &locks);
};

} // namespace Lexorn

#endif
