#ifndef LEXORN_LIBRARYFOLDER_P_H
#define LEXORN_LIBRARYFOLDER_P_H

#include <QtCore/QString>

namespace Lexorn {

// The absolute folder of the library (or program) this copy of the function is
// compiled into, so that an install moved as a whole finds what it installed
// beside it; empty when the platform cannot tell.
QString libraryFolder();

} // namespace Lexorn

#endif
