#include "libraryfolder_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <dlfcn.h>
#endif

namespace Lexorn {

QString libraryFolder()
{
    // Each library compiles its own hidden copy, so the address of this very
    // function lies inside the library asking.
#if defined(Q_OS_WIN)
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&libraryFolder), &module))
        return QString();
    wchar_t path[MAX_PATH];
    const DWORD size = GetModuleFileNameW(module, path, MAX_PATH);
    if (size == 0 || size == MAX_PATH)
        return QString();
    return QFileInfo(QString::fromWCharArray(path, int(size))).absolutePath();
#else
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
}

} // namespace Lexorn
