#ifndef LEXORN_WRITETHROUGH_P_H
#define LEXORN_WRITETHROUGH_P_H

#include <QtCore/QString>

namespace Lexorn {

// A user's file is written through the symbolic links that name it, as
// dotfile managers set them up, but only when every link belongs to the
// user who writes and to the owner of the file it leads to: otherwise one
// user's link would make another user's process (root's above all) rewrite
// a file of its choosing.
class WriteThrough
{
public:
    // @p path with its symbolic links followed, also when the last one names
    // a file not yet there.
    static QString target(const QString &path);

    // The first link on the way from @p path to its target that belongs to
    // another user than this process's or than the file it leads to; empty
    // when a write may follow them all.
    static QString refusedLink(const QString &path);
};

} // namespace Lexorn

#endif
