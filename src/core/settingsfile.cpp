#include "settingsfile_p.h"

#include "byteordermark_p.h"
#include "lexorncore_debug_p.h"
#include "lockfilecheck_p.h"
#include "qtcompat_p.h"
#include "storagewatch_p.h"
#include "writethrough_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace Lexorn {

namespace {

// QSaveFile's new files that a killed writer left beside the settings file
// are removed once they are this old: a live writer is done in far less.
constexpr qint64 abandonedScratchMs = 60000;
// How long a read or a save waits for another process's save before it goes
// on without the lock.
constexpr int syncLockWaitMs = 5000;

// The names QSettings keeps the settings under.
QString organizationName()
{
    return QStringLiteral("Orvel");
}

QString applicationName()
{
    return QStringLiteral("Lexorn");
}

// Whether the environment names a folder for the settings: XDG_CONFIG_HOME
// when it is set, HOME otherwise, as an absolute path. Qt would take an
// unset HOME for "/" and a relative one below the current folder.
bool hasConfigFolder()
{
    const QString configHome = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    const QString folder = configHome.isEmpty() ? QFile::decodeName(qgetenv("HOME")) : configHome;
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

// Far beyond any real settings file, ignore lists of some hundred thousand
// words included; QSettings would hold a larger one in memory several times
// over, at the start of every process.
constexpr qint64 maxStorageBytes = qint64(4) << 20;

// The mark says nothing QSettings needs. A failure here shows in the save.
void removeByteOrderMark(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || ByteOrderMark::sizeAt(file.read(ByteOrderMark::size)) == 0)
        return;
    const QByteArray rest = file.readAll();
    QSaveFile saved(fileName);
    if (saved.open(QIODevice::WriteOnly) && saved.write(rest) == rest.size())
        saved.commit();
}

// Whether the value part of an INI line ends in a comment, which QSettings
// drops: a ";" outside double quotes.
bool endsInComment(const QByteArray &value)
{
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == '\\')
            ++i;
        else if (value.at(i) == '"')
            quoted = !quoted;
        else if (value.at(i) == ';' && !quoted)
            return true;
    }
    return false;
}

// What the settings file holds that QSettings would not keep. QSettings
// takes any text for an INI file, skipping what it does not understand,
// and writes back only what it took: comments, a value's trailing comment,
// all but the last of a key given twice and bytes that are not UTF-8 would
// be lost by a save, and a file with lines that are neither a section, a
// key and value, a comment nor blank is not a settings file at all.
struct StorageLines {
    enum Kind {
        AllKept,
        LineDropped, // by a save, which is refused
        Unparsable, // read for what it holds, never replaced
    };
    Kind kind = AllKept;
    int line = 0;
    const char *what = "";
};

StorageLines inspectStorageLines(QByteArray data)
{
    // QSettings skips a byte order mark, and a value ending in a backslash
    // goes on in the next line.
    data.remove(0, ByteOrderMark::sizeAt(data));
    const QList<QByteArray> lines = data.split('\n');
    StorageLines found;
    const auto note = [&found](StorageLines::Kind kind, int line, const char *what) {
        if (kind > found.kind)
            found = {kind, line, what};
    };
    QSet<QByteArray> keys;
    QByteArray section;
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const bool continuation = continued;
        continued = line.endsWith('\\');
        if (line.contains('\0')) {
            note(StorageLines::Unparsable, i + 1, "a NUL byte");
            continue;
        }
        if (!QtCompat::isUtf8(line.constData(), line.size()))
            note(StorageLines::LineDropped, i + 1, "text that is not UTF-8");
        if (continuation || line.isEmpty())
            continue;
        if (line.startsWith(';') || line.startsWith('#')) {
            note(StorageLines::LineDropped, i + 1, "a comment");
        } else if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.toLower() == "general")
                section.clear();
        } else if (line.contains('=')) {
            const int equals = line.indexOf('=');
            const QByteArray key = section + '/' + line.left(equals).trimmed();
            if (keys.contains(key))
                note(StorageLines::LineDropped, i + 1, "a key given before");
            keys.insert(key);
            if (endsInComment(line.mid(equals + 1)))
                note(StorageLines::LineDropped, i + 1, "a comment after a value");
        } else {
            note(StorageLines::Unparsable, i + 1, "no setting");
        }
    }
    return found;
}

// The lock files beside the settings file: QSettings' own, which it takes
// while it saves, and Lexorn's (see SyncLock), each with the lock QLockFile
// takes while it removes a dead owner's.
QStringList syncLockNames(const QString &fileName)
{
    const QString syncLock = fileName + QStringLiteral(".sync-lock");
    return {syncLock, LockFileCheck::takeOverPath(syncLock)};
}

QStringList lockNames(const QString &fileName)
{
    const QString ownLock = fileName + QStringLiteral(".lock");
    return QStringList {ownLock, LockFileCheck::takeOverPath(ownLock)} + syncLockNames(fileName);
}

// Whether the settings file may be read and replaced, found before QSettings
// opens it, which reads whatever is there: a FIFO would block it for good,
// and a file of hundreds of megabytes take seconds and gigabytes at every
// start.
struct StorageCheck {
    using Problem = SettingsFile::Problem;
    // Without a folder for the settings there is no file to read.
    bool noFolder = false;
    Problem problem = Problem::None;
    // The line of a DroppedLine or Unparsable file, and what it holds.
    int line = 0;
    const char *what = "";

    bool readable() const
    {
        return !noFolder
            && (problem == Problem::None || problem == Problem::DroppedLine || problem == Problem::Unparsable);
    }

    // "line 3 (a comment)", for the warnings.
    QString heldLine() const
    {
        return QStringLiteral("line %1 (%2)").arg(line).arg(QLatin1String(what));
    }
};

StorageCheck checkStorage(const QString &fileName)
{
    using Problem = StorageCheck::Problem;
    if (fileName.isEmpty())
        return {true};
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {false, Problem::NotRegularFile};
    if (info.size() > maxStorageBytes)
        return {false, Problem::TooLarge};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const StorageLines lines = inspectStorageLines(file.read(maxStorageBytes));
    switch (lines.kind) {
    case StorageLines::AllKept:
        return {};
    case StorageLines::LineDropped:
        return {false, Problem::DroppedLine, lines.line, lines.what};
    case StorageLines::Unparsable:
        return {false, Problem::Unparsable, lines.line, lines.what};
    }
    return {};
}

// Removes the lock file once it is plainly abandoned: waits while it is
// being filled in, and leaves one that names its owner to QLockFile, which
// QSettings would otherwise wait 30 s for.
void removeIfAbandoned(const QString &lockName)
{
    for (;;) {
        switch (LockFileCheck::state(lockName)) {
        case LockFileCheck::State::Ordinary:
            return;
        case LockFileCheck::State::Abandoned:
            QFile::remove(lockName);
            return;
        case LockFileCheck::State::BeingWritten:
            QThread::msleep(20);
            break;
        }
    }
}

// Also the lock QLockFile takes while it removes a dead owner's.
void takeOverAbandonedLock(const QString &lockName)
{
    removeIfAbandoned(lockName);
    removeIfAbandoned(LockFileCheck::takeOverPath(lockName));
}

// The settings as QSettings reads and writes them, in UTF-8: QSettings would
// take a file typed in UTF-8 for Latin-1, and writes any other character as
// an escape, which reads the same in UTF-8.
class Storage : public QSettings
{
public:
    Storage()
        : QSettings(Lexorn::organizationName(), Lexorn::applicationName())
    {
        QtCompat::setUtf8(*this);
    }

    // Reads no file: every value is its default.
    struct Defaults {
    };
    explicit Storage(Defaults)
        : QSettings(QString(), QSettings::IniFormat)
    {
    }
};

// QSettings reads the file at construction without a lock, and takes the
// file's size and time apart from its content: another process's save that
// lands in between makes it take the old content for the new file, and its
// next save writes the old content back with its own change, losing the
// other's. Lexorn's reads and saves of the file hold this lock of their
// own, so that a read sees one version whole. (QSettings' own lock cannot
// serve: QSettings takes it, without a time limit, when it reads while
// another object of the process holds unsaved changes.) A lock that is not
// a regular file is not taken: a read goes on without it, and a save is
// refused before it gets here.
class SyncLock
{
public:
    SyncLock()
        : m_name(syncLockNames(SettingsFile::path()).first())
        , m_lock(m_name)
    {
        if (!hasConfigFolder() || !LockFileCheck::firstNotRegular(syncLockNames(SettingsFile::path())).isEmpty())
            return;
        // The first save makes the folder, and a read racing it needs the
        // lock as much as any other.
        QDir().mkpath(QFileInfo(m_name).path());
        takeOverAbandonedLock(m_name);
        m_lock.tryLock(syncLockWaitMs);
    }

private:
    const QString m_name;
    QLockFile m_lock;
};

// Says why the settings must not be saved in @p fileName before its locks
// are taken: there is no folder for them, a lock is not a regular file, or
// the file is reached through a link of another user's. False when they may.
bool refuseSave(const QString &fileName)
{
    if (fileName.isEmpty()) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, HOME is not set (nor XDG_CONFIG_HOME) "
                                      "or is not an absolute path, so there is no folder for them";
        return true;
    }
    const QString lock = LockFileCheck::firstNotRegular(lockNames(fileName));
    if (!lock.isEmpty()) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, a lock file of them is not a regular file:"
                                   << lock;
        return true;
    }
    const QString link = WriteThrough::refusedLink(fileName);
    if (!link.isEmpty()) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings through a symbolic link that belongs to "
                                      "another user than the file it names or than this process:"
                                   << link;
        return true;
    }
    return false;
}

// Says why the settings must not replace the file @p check found, or
// returns false when they may.
bool refuseSave(const QString &fileName, const StorageCheck &check)
{
    switch (check.problem) {
    case SettingsFile::Problem::None:
    case SettingsFile::Problem::Unreadable:
    case SettingsFile::Problem::LockNotRegularFile:
        return false;
    case SettingsFile::Problem::NotRegularFile:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file is not a regular file:"
                                   << fileName;
        return true;
    case SettingsFile::Problem::TooLarge:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file is larger than"
                                   << (maxStorageBytes >> 20) << "MiB and is kept as it is:" << fileName;
        return true;
    case SettingsFile::Problem::DroppedLine:
        qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
            QStringLiteral("Lexorn: Unable to save the settings, a save would drop %1 of the settings file, which is "
                           "kept as it is:")
                .arg(check.heldLine()))
                                   << fileName;
        return true;
    case SettingsFile::Problem::Unparsable:
        qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
            QStringLiteral("Lexorn: Unable to save the settings, the settings file cannot be parsed at %1 and is kept "
                           "as it is:")
                .arg(check.heldLine()))
                                   << fileName;
        return true;
    }
    return false;
}

// QSaveFile names its new file after the target and six random ASCII
// letters of either case. A suffix written as a word, in lower case, upper
// case or capitalised ("Lexorn.conf.backup", ".Backup", ".BACKUP"), is a
// name of the user's and is left alone, as is one with a digit (".240115").
bool isScratchSuffix(const QString &suffix)
{
    const auto isAsciiLetter = [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); };
    if (!std::all_of(suffix.cbegin(), suffix.cend(), isAsciiLetter))
        return false;
    const QString rest = suffix.mid(1);
    const bool word = suffix == suffix.toLower() || suffix == suffix.toUpper() || rest == rest.toLower();
    return !word;
}

void removeAbandonedScratchFiles(const QString &target)
{
    const QFileInfo info(target);
    QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : names) {
        if (isScratchSuffix(name.mid(prefix.size()))
            && QFileInfo(folder.filePath(name)).lastModified().msecsTo(now) > abandonedScratchMs)
            folder.remove(name);
    }
}

} // namespace

class SettingsFilePrivate
{
public:
    // Reads the file unless the check found it must not be read.
    void open()
    {
        if (check.readable())
            storage.emplace();
        else
            storage.emplace(Storage::Defaults());
    }

    const QString path = SettingsFile::path();
    StorageCheck check;
    // A save's, held until it is done; a read holds the lock only while
    // QSettings reads.
    std::optional<SyncLock> lock;
    std::optional<StorageWatch::OwnWrites> ownWrites;
    std::optional<Storage> storage;
    bool writable = false;
};

QString SettingsFile::path()
{
    if (!hasConfigFolder())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + organizationName() + QLatin1Char('/') + applicationName() + QStringLiteral(".conf");
}

SettingsFile::SettingsFile()
    : d(new SettingsFilePrivate)
{
    const SyncLock lock;
    d->check = checkStorage(d->path);
    d->open();
}

SettingsFile::SettingsFile(StorageWatch *watch)
    : d(new SettingsFilePrivate)
{
    if (refuseSave(d->path)) {
        d->storage.emplace(Storage::Defaults());
        return;
    }
    takeOverAbandonedLock(d->path + QStringLiteral(".lock"));
    d->lock.emplace();
    d->ownWrites.emplace(watch);
    d->check = checkStorage(d->path);
    if (refuseSave(d->path, d->check)) {
        d->storage.emplace(Storage::Defaults());
        return;
    }
    removeByteOrderMark(d->path);
    d->open();
    if (d->storage->status() == QSettings::FormatError) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file cannot be parsed and "
                                      "is kept as it is:"
                                   << d->path;
        return;
    }
    d->writable = true;
}

SettingsFile::~SettingsFile() = default;

QSettings &SettingsFile::settings()
{
    return *d->storage;
}

bool SettingsFile::isWritable() const
{
    return d->writable;
}

bool SettingsFile::commit()
{
    // QSaveFile writes through a symbolic link and keeps the permissions,
    // but the new file is the writer's own.
    const QByteArray nativeName = QFile::encodeName(d->path);
    struct stat before;
    const bool existed = ::stat(nativeName.constData(), &before) == 0;
    removeAbandonedScratchFiles(existed ? QFileInfo(d->path).canonicalFilePath() : d->path);
    d->storage->sync();
    if (d->storage->status() != QSettings::NoError) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings:" << d->path;
        return false;
    }
    struct stat after;
    if (existed && ::stat(nativeName.constData(), &after) == 0
        && (after.st_uid != before.st_uid || after.st_gid != before.st_gid)) {
        if (::chown(nativeName.constData(), before.st_uid, before.st_gid) != 0)
            qCDebug(LEXORN_CORE_LOG) << "Lexorn: The settings file changed owner:" << d->path;
    }
    return true;
}

void SettingsFile::reportProblem(Problem &reported) const
{
    const QString lock = LockFileCheck::firstNotRegular(syncLockNames(d->path));
    Problem found = d->check.problem;
    if (found == Problem::None && d->storage->status() == QSettings::AccessError)
        found = Problem::Unreadable;
    else if (found == Problem::None && !lock.isEmpty())
        found = Problem::LockNotRegularFile;
    if (found == reported)
        return;
    reported = found;
    switch (found) {
    case Problem::None:
        break;
    case Problem::NotRegularFile:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: The settings file is not a regular file, using the default settings:"
                                   << d->path;
        break;
    case Problem::TooLarge:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: The settings file is larger than" << (maxStorageBytes >> 20)
                                   << "MiB, which no settings file is, using the default settings:" << d->path;
        break;
    case Problem::DroppedLine:
        qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
            QStringLiteral("Lexorn: The settings file is read, but not saved while a save would drop its %1:")
                .arg(d->check.heldLine()))
                                   << d->path;
        break;
    case Problem::Unparsable:
        qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
            QStringLiteral("Lexorn: The settings file is damaged, at %1, and unreadable settings take their "
                           "defaults:")
                .arg(d->check.heldLine()))
                                   << d->path;
        break;
    case Problem::Unreadable:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to read the settings file, using the default settings:"
                                   << d->path;
        break;
    case Problem::LockNotRegularFile:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: A lock file of the settings is not a regular file, they are read "
                                      "without the lock:"
                                   << lock;
        break;
    }
}

} // namespace Lexorn
