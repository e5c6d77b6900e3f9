/*
 * Uses a fixed assets path on Android, elsewhere a path relative to the library's folder.
 */
#include "translationcatalogroot_p.h"

#include "libraryfolder_p.h"

#include <QtCore/QDir>

namespace Lexorn {

QString translationCatalogRoot()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("assets:/share/");
#else
    const QString folder = libraryFolder();
    if (folder.isEmpty())
        return QString();
    // cleanPath() strips a trailing slash, so one is appended afterwards.
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(LEXORN_DATA_DIR_FROM_LIBRARY)) + QLatin1Char('/');
#endif
}

} // namespace Lexorn
