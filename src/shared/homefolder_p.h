#ifndef LEXORN_HOMEFOLDER_P_H
#define LEXORN_HOMEFOLDER_P_H

#include <QtCore/QString>

namespace Lexorn {

// The user's home folder, or empty when HOME is unset, empty or not an
// absolute path: then no word list is written, rather than one in "/" or
// the current folder.
QString homeFolder();

} // namespace Lexorn

#endif
