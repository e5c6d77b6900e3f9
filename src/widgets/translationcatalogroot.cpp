#include "translationcatalogroot_p.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#if defined(Q_OS_ANDROID)
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <dlfcn.h>
#endif

namespace Lexorn {

namespace {

#if !defined(Q_OS_ANDROID)
// The folder holding this library's file, so that an install moved as a
// whole to another prefix still finds its catalogs.
QString libraryFolder()
{
#if defined(Q_OS_WIN)
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&translationCatalogRoot), &module))
        return QString();
    wchar_t path[MAX_PATH];
    const DWORD size = GetModuleFileNameW(module, path, MAX_PATH);
    if (size == 0 || size == MAX_PATH)
        return QString();
    return QFileInfo(QString::fromWCharArray(path, int(size))).absolutePath();
#else
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&translationCatalogRoot), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
}
#endif

} // namespace

QString translationCatalogRoot()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("assets:/share/");
#else
    const QString folder = libraryFolder();
    if (folder.isEmpty())
        return QString();
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(LEXORN_DATA_DIR_FROM_LIBRARY)) + QLatin1Char('/');
#endif
}

} // namespace Lexorn
