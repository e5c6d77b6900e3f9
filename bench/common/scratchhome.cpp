/*
 * Points this process's environment at a temporary home, then links the given plug-ins into it.
 */
#include "scratchhome.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

ScratchHome::ScratchHome(const QStringList &pluginFiles)
{
    const QByteArray root = QFile::encodeName(m_home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qunsetenv("DICPATH");
    const QString backends = m_home.filePath(QStringLiteral("plugins/" LEXORN_BACKEND_FOLDER));
    QDir().mkpath(backends);
    // Targets should be absolute paths: a relative link would resolve from the backends folder,
    // not the working directory.
    for (const QString &plugin : pluginFiles)
        QFile::link(plugin, backends + QLatin1Char('/') + QFileInfo(plugin).fileName());
    qputenv("QT_PLUGIN_PATH", root + "/plugins");
}
