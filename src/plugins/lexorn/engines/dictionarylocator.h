#ifndef LEXORN_DICTIONARYLOCATOR_H
#define LEXORN_DICTIONARYLOCATOR_H

#include "lockedlinefile.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace Lexorn {

// Finds Hunspell-format dictionaries: an "xx_YY.aff" with an "xx_YY.dic"
// beside it serves the code "xx_YY".
class DictionaryLocator
{
public:
    struct Files {
        QString affPath;
        QString dicPath;

        // The canonical paths of both files, or empty when either is gone.
        // Codes that are links to the same files share this identity.
        QString identity() const;

        // Whether both files can be opened for reading; warns naming the
        // one that cannot. The engine libraries tell no more than that they
        // failed.
        bool checkReadable(LockedLineFile::Log log) const;

        // Whether both files are the system's: in one of systemFolders(),
        // where the system's packages put them, and only root can change
        // them.
        bool isInstalledBySystem() const;
    };

    explicit DictionaryLocator(const QStringList &folders = defaultFolders());

    // The user's own folder, then every folder in DICPATH, then the
    // system folders.
    static QStringList defaultFolders();
    static QStringList systemFolders();

    QStringList folders() const;

    // Every code found; a code present in several folders comes from the
    // first of them.
    QMap<QString, Files> dictionaries() const;

private:
    QStringList m_folders;
};

} // namespace Lexorn

#endif
