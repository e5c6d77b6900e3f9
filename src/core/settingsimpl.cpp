#include "settingsimpl.h"

#include "lexorncore_debug_p.h"
#include "loader.h"
#include "loader_p.h"
#include "settings.h"
#include "storagewatch_p.h"
#include "writethrough_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <variant>

namespace Lexorn {

namespace {

// A writer killed right after creating the lock leaves it empty, and
// QSettings then waits 30 s for it to go stale; it is taken over once it is
// this old, as the word lists' locks are.
constexpr qint64 unreadableLockMs = 3000;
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

// Where QSettings keeps them, found without opening it; empty when there is
// no folder for them.
QString storageFileName()
{
    if (!hasConfigFolder())
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + organizationName() + QLatin1Char('/') + applicationName() + QStringLiteral(".conf");
}

// Far beyond any real settings file, ignore lists of some hundred thousand
// words included; QSettings would hold a larger one in memory several times
// over, at the start of every process.
constexpr qint64 maxStorageBytes = qint64(4) << 20;

const char byteOrderMark[] = "\xef\xbb\xbf";

// The mark says nothing QSettings needs. A failure here shows in the save.
void removeByteOrderMark(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.read(3) != byteOrderMark)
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
    if (data.startsWith(byteOrderMark))
        data.remove(0, 3);
    const QList<QByteArray> lines = data.split('\n');
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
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
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        utf8->toUnicode(line.constData(), line.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0)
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
    return {syncLock, syncLock + QStringLiteral(".rmlock")};
}

QStringList lockNames(const QString &fileName)
{
    const QString ownLock = fileName + QStringLiteral(".lock");
    return QStringList {ownLock, ownLock + QStringLiteral(".rmlock")} + syncLockNames(fileName);
}

// The first of @p locks that is there but not a regular file, or empty.
// QLockFile opens a lock to read its owner, which blocks for good on a FIFO,
// and takes a folder for a lock some live process holds.
QString unusableLock(const QStringList &locks)
{
    for (const QString &lock : locks) {
        struct stat status;
        if (::lstat(QFile::encodeName(lock).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return lock;
    }
    return QString();
}

// Whether the settings file may be read and replaced, found before QSettings
// opens it, which reads whatever is there: a FIFO would block it for good,
// and a file of hundreds of megabytes take seconds and gigabytes at every
// start.
struct StorageCheck {
    enum Problem {
        None,
        NoFolder,
        NotRegularFile,
        TooLarge,
        DroppedLine, // read, not replaced
        Unparsable, // read for what QSettings takes, not replaced
    };
    Problem problem = None;
    // The line of a DroppedLine or Unparsable file, and what it holds.
    int line = 0;
    const char *what = "";

    bool readable() const
    {
        return problem == None || problem == DroppedLine || problem == Unparsable;
    }

    // "line 3 (a comment)", for the warnings.
    QString heldLine() const
    {
        return QStringLiteral("line %1 (%2)").arg(line).arg(QLatin1String(what));
    }
};

StorageCheck checkStorage(const QString &fileName)
{
    if (fileName.isEmpty())
        return {StorageCheck::NoFolder};
    const QFileInfo info(fileName);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {StorageCheck::NotRegularFile};
    if (info.size() > maxStorageBytes)
        return {StorageCheck::TooLarge};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const StorageLines lines = inspectStorageLines(file.read(maxStorageBytes));
    switch (lines.kind) {
    case StorageLines::AllKept:
        return {};
    case StorageLines::LineDropped:
        return {StorageCheck::DroppedLine, lines.line, lines.what};
    case StorageLines::Unparsable:
        return {StorageCheck::Unparsable, lines.line, lines.what};
    }
    return {};
}

// Removes the lock file once it is plainly abandoned: waits while it is
// being filled in, and leaves one that names its owner to QLockFile. As for
// QLockFile, a time far in the future (a clock set back since) is old too.
void removeIfAbandoned(const QString &lockName)
{
    QLockFile lock(lockName);
    qint64 pid = 0;
    QString host;
    QString application;
    for (;;) {
        const QFileInfo info(lockName);
        if (!info.exists() || lock.getLockInfo(&pid, &host, &application))
            return;
        if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) > unreadableLockMs) {
            QFile::remove(lockName);
            return;
        }
        QThread::msleep(20);
    }
}

// QLockFile removes a dead owner's lock while holding a lock file of its own
// beside it; one killed right then leaves that empty too, and no one could
// take the dead owner's lock over for half a minute.
void takeOverAbandonedLock(const QString &lockName)
{
    removeIfAbandoned(lockName);
    removeIfAbandoned(lockName + QStringLiteral(".rmlock"));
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
        setIniCodec("UTF-8");
    }

    // Reads no file: every value is its default.
    struct Defaults {
    };
    explicit Storage(Defaults)
        : QSettings(QString(), QSettings::IniFormat)
    {
    }
};

Storage readStorage(const StorageCheck &check)
{
    if (!check.readable())
        return Storage(Storage::Defaults());
    return Storage();
}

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
        : m_name(syncLockNames(storageFileName()).first())
        , m_lock(m_name)
    {
        if (!hasConfigFolder() || !unusableLock(syncLockNames(storageFileName())).isEmpty())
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

// The settings as they are now, and in @p check what the file is like.
Storage openStorage(StorageCheck *check = nullptr)
{
    const SyncLock lock;
    const StorageCheck found = checkStorage(storageFileName());
    if (check)
        *check = found;
    return readStorage(found);
}

// How restore() found the storage, so that a broken file is reported once
// and not at every read.
enum class ReadProblem {
    None,
    FileProblem, // see the StorageCheck
    Unreadable,
    LockNotRegularFile,
};

// Says what is wrong with the storage restore() read, unless that is what
// it said the last time; returns what it found.
ReadProblem warnAboutRead(const QSettings &storage, const StorageCheck &check, ReadProblem before,
                          StorageCheck::Problem checkBefore)
{
    const QString fileName = storageFileName();
    const QString lock = unusableLock(syncLockNames(fileName));
    ReadProblem found = ReadProblem::None;
    if (check.problem != StorageCheck::None && check.problem != StorageCheck::NoFolder)
        found = ReadProblem::FileProblem;
    else if (storage.status() == QSettings::AccessError)
        found = ReadProblem::Unreadable;
    else if (!lock.isEmpty())
        found = ReadProblem::LockNotRegularFile;
    if (found == before && (found != ReadProblem::FileProblem || check.problem == checkBefore))
        return found;
    switch (found) {
    case ReadProblem::None:
        break;
    case ReadProblem::FileProblem:
        switch (check.problem) {
        case StorageCheck::None:
        case StorageCheck::NoFolder:
            break;
        case StorageCheck::NotRegularFile:
            qCWarning(LEXORN_CORE_LOG) << "Lexorn: The settings file is not a regular file, using the default settings:"
                                       << fileName;
            break;
        case StorageCheck::TooLarge:
            qCWarning(LEXORN_CORE_LOG) << "Lexorn: The settings file is larger than" << (maxStorageBytes >> 20)
                                       << "MiB, which no settings file is, using the default settings:" << fileName;
            break;
        case StorageCheck::DroppedLine:
            qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
                QStringLiteral("Lexorn: The settings file is read, but not saved while a save would drop its %1:")
                    .arg(check.heldLine()))
                                       << fileName;
            break;
        case StorageCheck::Unparsable:
            qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
                QStringLiteral("Lexorn: The settings file is damaged, at %1, and unreadable settings take their "
                               "defaults:")
                    .arg(check.heldLine()))
                                       << fileName;
            break;
        }
        break;
    case ReadProblem::Unreadable:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to read the settings file, using the default settings:"
                                   << fileName;
        break;
    case ReadProblem::LockNotRegularFile:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: A lock file of the settings is not a regular file, they are read "
                                      "without the lock:"
                                   << lock;
        break;
    }
    return found;
}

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
    const QString lock = unusableLock(lockNames(fileName));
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
    case StorageCheck::None:
    case StorageCheck::NoFolder:
        return false;
    case StorageCheck::NotRegularFile:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file is not a regular file:"
                                   << fileName;
        return true;
    case StorageCheck::TooLarge:
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file is larger than"
                                   << (maxStorageBytes >> 20) << "MiB and is kept as it is:" << fileName;
        return true;
    case StorageCheck::DroppedLine:
        qCWarning(LEXORN_CORE_LOG) << qUtf8Printable(
            QStringLiteral("Lexorn: Unable to save the settings, a save would drop %1 of the settings file, which is "
                           "kept as it is:")
                .arg(check.heldLine()))
                                   << fileName;
        return true;
    case StorageCheck::Unparsable:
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

QString ignoreKey(const QString &language)
{
    return QStringLiteral("ignore_%1").arg(language);
}

QStringList readIgnoreList(const QSettings &storage, const QString &language)
{
    return storage.value(ignoreKey(language), Settings::defaultIgnoreList()).toStringList();
}

// What storage holds now, with the words this process added to or removed
// from the list as it read it: the words other processes added or removed
// meanwhile stay as they left them.
QStringList mergedIgnoreList(const QStringList &stored, const QStringList &asRead, const QStringList &edited)
{
    const QSet<QString> before(asRead.cbegin(), asRead.cend());
    const QSet<QString> after(edited.cbegin(), edited.cend());
    QSet<QString> words(stored.cbegin(), stored.cend());
    words.subtract(before - after);
    words.unite(after - before);
    QStringList merged(words.cbegin(), words.cend());
    std::sort(merged.begin(), merged.end());
    return merged;
}

// An empty list is stored as no key, so that the built-in list comes back.
void writeIgnoreList(QSettings &storage, const QString &language, const QStringList &words)
{
    const QString key = ignoreKey(language);
    if (words.isEmpty()) {
        if (storage.contains(key))
            storage.remove(key);
    } else {
        storage.setValue(key, words);
    }
}

} // namespace

class SettingsImplPrivate
{
public:
    Loader *loader = nullptr;
    bool modified = false;
    // Set with modified, but only a Speller's refresh clears it: save() must
    // not make the dictionaries miss a change, and a refresh must not make
    // unsaved changes look saved.
    bool refreshPending = false;
    QString defaultLanguage;
    QStringList preferredLanguages;
    QString defaultClient;
    bool checkUppercase = false;
    bool skipRunTogether = false;
    bool backgroundCheckerEnabled = false;
    bool checkerEnabledByDefault = false;
    bool autodetectLanguage = false;
    int disablePercentageWordError = 0;
    int disableWordErrorCount = 0;
    QMap<QString, bool> ignoreWords;
    // Whether ignoreWords was edited since it was read or saved.
    bool ignoreListEdited = false;
    // The list ignoreWords was read as, to which save() applies the edits.
    QStringList ignoreListAsRead;
    struct IgnoreListEdit {
        QStringList asRead;
        QStringList words;
    };
    // Unsaved edits of the lists of languages that were the default before,
    // which save() writes under their own keys.
    QMap<QString, IgnoreListEdit> pendingIgnoreLists;
    // How the storage read last time, so that a broken file is reported
    // once and not at every restore().
    ReadProblem readProblem = ReadProblem::None;
    StorageCheck::Problem fileProblem = StorageCheck::None;
    // The options as storage held them when last read or saved: save()
    // writes only those this process changed, so that it keeps what other
    // processes wrote meanwhile.
    QVector<QPair<QString, QVariant>> savedOptions;

    // One row per stored option: its key, its field, its value when storage
    // has none, its setter and, for whole numbers, its largest value.
    // restore(), save() and the option members go by these rows only.
    struct StoredOption {
        const char *key;
        std::variant<QString SettingsImplPrivate::*, QStringList SettingsImplPrivate::*, bool SettingsImplPrivate::*,
                     int SettingsImplPrivate::*>
            field;
        QVariant (*defaultValue)();
        bool (*set)(SettingsImpl &settings, const QVariant &value);
        int maximum;
    };
    static const StoredOption storedOptions[];
    static const StoredOption *storedOption(const QString &key);

    QVariant value(const StoredOption &option) const
    {
        return std::visit([this](auto field) { return QVariant::fromValue(this->*field); }, option.field);
    }

    void setValue(const StoredOption &option, const QVariant &value)
    {
        std::visit(
            [this, &value](auto field) {
                using Type = std::decay_t<decltype(this->*field)>;
                this->*field = value.value<Type>();
            },
            option.field);
    }

    // The options save() writes, in the order it writes them.
    QVector<QPair<QString, QVariant>> options() const;

    void markChanged()
    {
        modified = true;
        refreshPending = true;
    }

    // The ignore list in memory is the one of the language the default is
    // checked in, not of a stored code no dictionary serves: the list the
    // user edits is the one the checks use.
    QString ignoreListLanguage() const
    {
        return loader->defaultLanguageInUse(defaultLanguage);
    }

    template<typename T>
    bool change(T &field, const T &value)
    {
        if (field == value)
            return false;
        field = value;
        markChanged();
        return true;
    }
};

// The defaults are the Settings object's, so that the two never disagree;
// the as-you-type thresholds belong to the store alone. save() writes only
// what changed, so the thresholds are written only when set.
const SettingsImplPrivate::StoredOption SettingsImplPrivate::storedOptions[] = {
    {"defaultClient", &SettingsImplPrivate::defaultClient, [] { return QVariant(QString()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDefaultClient(v.toString()); }, 0},
    {"defaultLanguage", &SettingsImplPrivate::defaultLanguage,
     [] { return QVariant(Settings::defaultDefaultLanguage()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDefaultLanguage(v.toString()); }, 0},
    {"preferredLanguages", &SettingsImplPrivate::preferredLanguages,
     [] { return QVariant(Settings::defaultPreferredLanguages()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setPreferredLanguages(v.toStringList()); }, 0},
    {"checkUppercase", &SettingsImplPrivate::checkUppercase, [] { return QVariant(!Settings::defaultSkipUppercase()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setCheckUppercase(v.toBool()); }, 0},
    {"skipRunTogether", &SettingsImplPrivate::skipRunTogether,
     [] { return QVariant(Settings::defauktSkipRunTogether()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setSkipRunTogether(v.toBool()); }, 0},
    {"backgroundCheckerEnabled", &SettingsImplPrivate::backgroundCheckerEnabled,
     [] { return QVariant(Settings::defaultBackgroundCheckerEnabled()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setBackgroundCheckerEnabled(v.toBool()); }, 0},
    {"checkerEnabledByDefault", &SettingsImplPrivate::checkerEnabledByDefault,
     [] { return QVariant(Settings::defaultCheckerEnabledByDefault()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setCheckerEnabledByDefault(v.toBool()); }, 0},
    {"autodetectLanguage", &SettingsImplPrivate::autodetectLanguage,
     [] { return QVariant(Settings::defaultAutodetectLanguage()); },
     [](SettingsImpl &s, const QVariant &v) { return s.setAutodetectLanguage(v.toBool()); }, 0},
    {"Lexorn_AsYouTypeDisablePercentage", &SettingsImplPrivate::disablePercentageWordError, [] { return QVariant(90); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDisablePercentageWordError(v.toInt()); }, 100},
    {"Lexorn_AsYouTypeDisableWordCount", &SettingsImplPrivate::disableWordErrorCount, [] { return QVariant(100); },
     [](SettingsImpl &s, const QVariant &v) { return s.setDisableWordErrorCount(v.toInt()); }, 1000000},
};

const SettingsImplPrivate::StoredOption *SettingsImplPrivate::storedOption(const QString &key)
{
    for (const StoredOption &option : storedOptions) {
        if (key == QLatin1String(option.key))
            return &option;
    }
    return nullptr;
}

QVector<QPair<QString, QVariant>> SettingsImplPrivate::options() const
{
    QVector<QPair<QString, QVariant>> written;
    for (const StoredOption &option : storedOptions)
        written.append({QLatin1String(option.key), value(option)});
    return written;
}

SettingsImpl::SettingsImpl(Loader *loader)
    : d(new SettingsImplPrivate)
{
    d->loader = loader;
    d->modified = false;
    restore();
}

SettingsImpl::~SettingsImpl() = default;

QString SettingsImpl::storageFile()
{
    return storageFileName();
}

void SettingsImpl::restore()
{
    StorageCheck check;
    Storage storage = openStorage(&check);
    for (const SettingsImplPrivate::StoredOption &option : SettingsImplPrivate::storedOptions)
        d->setValue(option, storage.value(QLatin1String(option.key), option.defaultValue()));
    const QString listLanguage = d->ignoreListLanguage();
    d->ignoreListAsRead = readIgnoreList(storage, listLanguage);
    // A list kept under the stored code before that code was resolved moves
    // to the code in use with the next save.
    const QString unresolvedKey = ignoreKey(d->defaultLanguage);
    d->ignoreListEdited = listLanguage != d->defaultLanguage && !storage.contains(ignoreKey(listLanguage))
        && storage.contains(unresolvedKey);
    replaceIgnoreList(d->ignoreListEdited ? storage.value(unresolvedKey).toStringList() : d->ignoreListAsRead);
    d->pendingIgnoreLists.clear();

    // QSettings quietly gives the defaults for whatever it could not read.
    d->readProblem = warnAboutRead(storage, check, d->readProblem, d->fileProblem);
    d->fileProblem = check.problem;
    d->savedOptions = d->options();
}

bool SettingsImpl::save()
{
    const QString fileName = storageFileName();
    if (refuseSave(fileName))
        return false;
    takeOverAbandonedLock(fileName + QStringLiteral(".lock"));
    const SyncLock lock;
    const StorageWatch::OwnWrites own(d->loader->d->storageWatch);
    const StorageCheck check = checkStorage(fileName);
    if (refuseSave(fileName, check))
        return false;
    removeByteOrderMark(fileName);
    Storage storage = readStorage(check);
    if (storage.status() == QSettings::FormatError) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings, the settings file cannot be parsed and "
                                      "is kept as it is:"
                                   << fileName;
        return false;
    }
    const QVector<QPair<QString, QVariant>> options = d->options();
    for (int i = 0; i < options.size(); ++i) {
        if (i >= d->savedOptions.size() || options.at(i).second != d->savedOptions.at(i).second)
            storage.setValue(options.at(i).first, options.at(i).second);
    }

    for (auto it = d->pendingIgnoreLists.cbegin(); it != d->pendingIgnoreLists.cend(); ++it)
        writeIgnoreList(storage, it.key(), mergedIgnoreList(readIgnoreList(storage, it.key()), it->asRead, it->words));
    const QString listLanguage = d->ignoreListLanguage();
    QStringList ignoreList;
    if (d->ignoreListEdited) {
        ignoreList = mergedIgnoreList(readIgnoreList(storage, listLanguage), d->ignoreListAsRead, currentIgnoreList());
        writeIgnoreList(storage, listLanguage, ignoreList);
    }

    // QSaveFile writes through a symbolic link and keeps the permissions,
    // but the new file is the writer's own.
    const QByteArray nativeName = QFile::encodeName(fileName);
    struct stat before;
    const bool existed = ::stat(nativeName.constData(), &before) == 0;
    removeAbandonedScratchFiles(existed ? QFileInfo(fileName).canonicalFilePath() : fileName);
    storage.sync();
    if (storage.status() != QSettings::NoError) {
        qCWarning(LEXORN_CORE_LOG) << "Lexorn: Unable to save the settings:" << fileName;
        return false;
    }
    struct stat after;
    if (existed && ::stat(nativeName.constData(), &after) == 0
        && (after.st_uid != before.st_uid || after.st_gid != before.st_gid)) {
        if (::chown(nativeName.constData(), before.st_uid, before.st_gid) != 0)
            qCDebug(LEXORN_CORE_LOG) << "Lexorn: The settings file changed owner:" << fileName;
    }

    d->savedOptions = options;
    d->pendingIgnoreLists.clear();
    if (d->ignoreListEdited) {
        replaceIgnoreList(ignoreList);
        // An empty list is stored as no key, which reads as the built-in list.
        d->ignoreListAsRead = readIgnoreList(storage, listLanguage);
    }
    d->ignoreListEdited = false;
    d->modified = false;
    return true;
}

bool SettingsImpl::modified() const
{
    return d->modified;
}

void SettingsImpl::setModified(bool modified)
{
    d->modified = modified;
    d->refreshPending = modified;
}

bool SettingsImpl::takeRefreshRequest()
{
    return std::exchange(d->refreshPending, false);
}

QString SettingsImpl::defaultLanguage() const
{
    return d->defaultLanguage;
}

bool SettingsImpl::setDefaultLanguage(const QString &lang)
{
    const QString previous = d->ignoreListLanguage();
    if (!d->loader->languages().contains(lang) || !d->change(d->defaultLanguage, lang))
        return false;
    if (lang == previous) {
        d->loader->changed();
        return true;
    }

    // The ignore list in memory is always the default language's: the old
    // language keeps an unsaved edit of its own, and the new one brings its
    // stored list, or the edit it had before it was left.
    if (d->ignoreListEdited)
        d->pendingIgnoreLists.insert(previous, {d->ignoreListAsRead, currentIgnoreList()});
    d->ignoreListEdited = d->pendingIgnoreLists.contains(lang);
    if (d->ignoreListEdited) {
        const SettingsImplPrivate::IgnoreListEdit edit = d->pendingIgnoreLists.take(lang);
        d->ignoreListAsRead = edit.asRead;
        replaceIgnoreList(edit.words);
    } else {
        d->ignoreListAsRead = readIgnoreList(openStorage(), lang);
        replaceIgnoreList(d->ignoreListAsRead);
    }

    d->loader->changed();
    return true;
}

QStringList SettingsImpl::preferredLanguages() const
{
    return d->preferredLanguages;
}

bool SettingsImpl::setPreferredLanguages(const QStringList &lang)
{
    return d->change(d->preferredLanguages, lang);
}

QString SettingsImpl::defaultClient() const
{
    return d->defaultClient;
}

bool SettingsImpl::setDefaultClient(const QString &client)
{
    // Accepted again when unchanged, so that callers can re-assert the choice.
    if (!d->loader->clients().contains(client))
        return false;
    d->defaultClient = client;
    d->markChanged();
    d->loader->changed();
    return true;
}

bool SettingsImpl::checkUppercase() const
{
    return d->checkUppercase;
}

bool SettingsImpl::setCheckUppercase(bool check)
{
    return d->change(d->checkUppercase, check);
}

bool SettingsImpl::skipRunTogether() const
{
    return d->skipRunTogether;
}

bool SettingsImpl::setSkipRunTogether(bool skip)
{
    return d->change(d->skipRunTogether, skip);
}

bool SettingsImpl::backgroundCheckerEnabled() const
{
    return d->backgroundCheckerEnabled;
}

bool SettingsImpl::setBackgroundCheckerEnabled(bool enable)
{
    return d->change(d->backgroundCheckerEnabled, enable);
}

bool SettingsImpl::checkerEnabledByDefault() const
{
    return d->checkerEnabledByDefault;
}

bool SettingsImpl::setCheckerEnabledByDefault(bool enable)
{
    return d->change(d->checkerEnabledByDefault, enable);
}

bool SettingsImpl::autodetectLanguage() const
{
    return d->autodetectLanguage;
}

bool SettingsImpl::setAutodetectLanguage(bool detect)
{
    return d->change(d->autodetectLanguage, detect);
}

QStringList SettingsImpl::currentIgnoreList() const
{
    return d->ignoreWords.keys();
}

bool SettingsImpl::setCurrentIgnoreList(const QStringList &ignores)
{
    const bool changed = replaceIgnoreList(ignores);
    d->ignoreListEdited = d->ignoreListEdited || changed;
    d->markChanged();
    return changed;
}

bool SettingsImpl::addWordToIgnore(const QString &word)
{
    if (d->ignoreWords.contains(word))
        return false;
    d->ignoreWords.insert(word, true);
    d->ignoreListEdited = true;
    d->markChanged();
    return true;
}

bool SettingsImpl::ignore(const QString &word) const
{
    return d->ignoreWords.contains(word);
}

int SettingsImpl::disablePercentageWordError() const
{
    return d->disablePercentageWordError;
}

bool SettingsImpl::setDisablePercentageWordError(int percentage)
{
    const SettingsImplPrivate::StoredOption *option =
        SettingsImplPrivate::storedOption(QStringLiteral("Lexorn_AsYouTypeDisablePercentage"));
    return percentage >= 0 && percentage <= option->maximum && d->change(d->disablePercentageWordError, percentage);
}

int SettingsImpl::disableWordErrorCount() const
{
    return d->disableWordErrorCount;
}

bool SettingsImpl::setDisableWordErrorCount(int count)
{
    const SettingsImplPrivate::StoredOption *option =
        SettingsImplPrivate::storedOption(QStringLiteral("Lexorn_AsYouTypeDisableWordCount"));
    return count >= 0 && count <= option->maximum && d->change(d->disableWordErrorCount, count);
}

QStringList SettingsImpl::optionKeys()
{
    QStringList keys;
    for (const SettingsImplPrivate::StoredOption &option : SettingsImplPrivate::storedOptions)
        keys.append(QLatin1String(option.key));
    return keys;
}

QVariant SettingsImpl::defaultOptionValue(const QString &key)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? option->defaultValue() : QVariant();
}

int SettingsImpl::optionMaximum(const QString &key)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? option->maximum : 0;
}

QVariant SettingsImpl::optionValue(const QString &key) const
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option ? d->value(*option) : QVariant();
}

bool SettingsImpl::setOptionValue(const QString &key, const QVariant &value)
{
    const SettingsImplPrivate::StoredOption *option = SettingsImplPrivate::storedOption(key);
    return option && option->set(*this, value);
}

bool SettingsImpl::replaceIgnoreList(const QStringList &ignores)
{
    QMap<QString, bool> words;
    for (const QString &word : ignores)
        words.insert(word, true);
    return std::exchange(d->ignoreWords, words) != words;
}

} // namespace Lexorn
