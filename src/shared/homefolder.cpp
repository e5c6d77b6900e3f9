/*
 * Takes HOME from the environment on each call, so "/srv/a/../b/" gives "/srv/b" and "b" gives
 * nothing.
 */
#include "homefolder_p.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Lexorn {

QString homeFolder()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (home.isEmpty() || QDir::isRelativePath(home))
        return QString();
    return QDir::cleanPath(home);
}

} // namespace Lexorn
