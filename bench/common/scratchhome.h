#ifndef LEXORN_BENCH_SCRATCHHOME_H
#define LEXORN_BENCH_SCRATCHHOME_H

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// Settings and personal word lists (Lexorn's and Aspell's) in a temporary
// home, and only the given backend plug-ins on the plug-in path, for this
// process and the children it starts. Made before the QCoreApplication, which
// reads QT_PLUGIN_PATH.
class ScratchHome
{
public:
    explicit ScratchHome(const QStringList &pluginFiles);

private:
    QTemporaryDir m_home;
};

#endif
