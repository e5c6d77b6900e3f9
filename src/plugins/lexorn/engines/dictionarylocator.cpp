/*
 * Turns a list of folders into a map from language code to a pair of files, and answers questions
 * about such a pair: which real files it means, whether they open, and whether root alone can
 * change them. The folder list is fixed at construction, but dictionaries() scans the disk anew on
 * each call. A pair is just two paths, so its files can vanish later; the checks therefore go back
 * to the disk each time.
 */
#include "dictionarylocator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <sys/stat.h>

namespace Lexorn {

QString DictionaryLocator::Files::identity() const
{
    const QString aff = QFileInfo(affPath).canonicalFilePath();
    const QString dic = QFileInfo(dicPath).canonicalFilePath();
    // canonicalFilePath() follows links and is empty for a missing file or a dangling link, so
    // half a pair has no identity.
    if (aff.isEmpty() || dic.isEmpty())
        return QString();
    return aff + QLatin1Char('\n') + dic;
}

bool DictionaryLocator::Files::checkReadable(LockedLineFile::Log log) const
{
    for (const QString &path : {affPath, dicPath}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(log) << "Cannot read the dictionary file" << path << file.errorString();
            return false;
        }
    }
    return true;
}

bool DictionaryLocator::Files::isInstalledBySystem() const
{
    QStringList system;
    // A folder that does not exist adds an empty string, which matches nothing below because the
    // folder of a resolved file is not empty.
    for (const QString &folder : systemFolders())
        system.append(QFileInfo(folder).canonicalFilePath());
    for (const QString &path : {affPath, dicPath}) {
        const QString file = QFileInfo(path).canonicalFilePath();
        const QString folder = QFileInfo(file).path();
        if (file.isEmpty() || !system.contains(folder))
            return false;
        // The folder counts as much as the file: whoever can write to it can put another file in
        // place of one that root owns.
        for (const QString &part : {file, folder}) {
            struct stat status;
            // With owner 0, mode 0644 passes, while 0664 fails on the group's write bit.
            if (::stat(QFile::encodeName(part).constData(), &status) != 0 || status.st_uid != 0
                || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
                return false;
        }
    }
    return true;
}

DictionaryLocator::DictionaryLocator(const QStringList &folders)
    : m_folders(folders)
{
}

QStringList DictionaryLocator::defaultFolders()
{
    QStringList folders;
    folders.append(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/hunspell"));
    // An unset DICPATH reads as an empty string and adds no folder; "/a::/b" adds "/a" and "/b".
    const QString dicPath = QString::fromLocal8Bit(qgetenv("DICPATH"));
    folders.append(dicPath.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    return folders + systemFolders();
}

QStringList DictionaryLocator::systemFolders()
{
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell")};
}

QStringList DictionaryLocator::folders() const
{
    return m_folders;
}

QMap<QString, DictionaryLocator::Files> DictionaryLocator::dictionaries() const
{
    const QString affSuffix = QStringLiteral(".aff");
    QMap<QString, Files> found;
    for (const QString &folder : m_folders) {
        const QDir dir(folder);
        const QStringList affixFiles =
            dir.entryList({QLatin1Char('*') + affSuffix}, QDir::Files | QDir::CaseSensitive, QDir::Name);
        for (const QString &affName : affixFiles) {
            const QString code = affName.chopped(affSuffix.size());
            if (code.isEmpty() || found.contains(code))
                continue;
            const QString dicPath = dir.absoluteFilePath(code + QStringLiteral(".dic"));
            // An affix file without its word list does not claim the code, so a later folder can
            // still supply the complete pair.
            if (!QFileInfo(dicPath).isFile())
                continue;
            found.insert(code, Files {dir.absoluteFilePath(affName), dicPath});
        }
    }
    return found;
}

} // namespace Lexorn
