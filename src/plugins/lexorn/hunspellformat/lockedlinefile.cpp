/*
 * Keeps lines of text in a UTF-8 file that several processes may change. update() takes a lock
 * file, loads the current lines, lets the caller's function edit them and replaces the whole file
 * in one step. read() takes no lock, as that replacement lets it find either the old content or
 * the new. Lines that load() cannot decode or accept are set apart, and update() writes them back
 * byte for byte, ahead of the others.
 */
#include "lockedlinefile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTextCodec>
#include <QtCore/QThread>

namespace Lexorn {

namespace {

// Another process holds the lock only for one read and one write.
constexpr int lockTimeoutMs = 10000;
// A process killed right after creating the lock file leaves it empty, and
// QLockFile can then not tell that its owner is gone; such a lock is taken
// over once it is this old, well within the time a writer waits.
constexpr qint64 unreadableLockMs = 3000;

bool isControl(ushort unit)
{
    // A line feed inside a line would make two of it on the next load, and a carriage return at
    // its end would be trimmed.
    return (unit < 0x20 && unit != '\t') || unit == 0x7f;
}

// QLockFile's own waiting starts at 100 ms and doubles, far more than the
// lock is ever held; poll in short, growing steps instead.
bool acquire(QLockFile &lock, const QString &lockPath)
{
    // tryLock(0) returns at once, so the waiting is done here: pauses of 1, 2, 4, 8, 16 and 32 ms,
    // then 50 ms each, until the deadline.
    QDeadlineTimer deadline(lockTimeoutMs);
    unsigned long pause = 1;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        qint64 pid = 0;
        QString host;
        QString application;
        // If the owner has just released the lock, the file is gone, its time is invalid and
        // msecsTo() gives 0, so nothing is removed and the next try follows the pause.
        if (!lock.getLockInfo(&pid, &host, &application)
            && QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime()) > unreadableLockMs) {
            lock.removeStaleLockFile();
            continue;
        }
        QThread::msleep(pause);
        pause = qMin(pause * 2, 50ul);
    }
    return true;
}

} // namespace

LockedLineFile::LockedLineFile(const QString &path, Log log)
    : m_path(path)
    , m_log(log)
{
}

QString LockedLineFile::path() const
{
    return m_path;
}

bool LockedLineFile::isStorable(const QString &line)
{
    if (line.isEmpty())
        return false;
    const ushort *unit = line.utf16();
    const ushort *end = unit + line.size();
    for (; unit < end; ++unit) {
        // Pairs are stepped over together below, so a low surrogate met here has no partner. UTF-8
        // cannot hold it, and the line would come back changed.
        if (isControl(*unit) || QChar::isLowSurrogate(*unit))
            return false;
        if (QChar::isHighSurrogate(*unit)) {
            if (unit + 1 == end || !QChar::isLowSurrogate(unit[1]))
                return false;
            ++unit;
        }
    }
    return true;
}

bool LockedLineFile::load(Content &content) const
{
    QFile file(m_path);
    // A file not yet written counts as an empty list, so the first update() can create it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(m_log) << "Cannot read" << m_path << file.errorString();
        return false;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(m_log) << "Cannot read" << m_path << file.errorString();
        return false;
    }
    if (data.startsWith("\xef\xbb\xbf"))
        data.remove(0, 3);

    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    const QList<QByteArray> rawLines = data.split('\n');
    for (int i = 0; i < rawLines.size(); ++i) {
        const QByteArray &raw = rawLines.at(i);
        // The split leaves one empty piece after the final newline.
        if (i == rawLines.size() - 1 && raw.isEmpty())
            break;
        // "lexorn\r" loads as "lexorn", and the next update() that writes ends it with a plain
        // line feed.
        const int size = raw.endsWith('\r') ? raw.size() - 1 : raw.size();
        if (size == 0)
            continue;
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString line = utf8->toUnicode(raw.constData(), size, &state);
        // remainingChars catches a multi-byte character cut off by the end of the line, which is
        // incomplete rather than invalid.
        if (state.invalidChars == 0 && state.remainingChars == 0 && isStorable(line))
            content.lines.append(line);
        else
            content.unreadable.append(raw);
    }
    return true;
}

bool LockedLineFile::read(QStringList &lines) const
{
    Content content;
    if (!load(content))
        return false;
    if (!content.unreadable.isEmpty()) {
        qCWarning(m_log) << "Skipped unreadable lines in" << m_path << "count:" << content.unreadable.size();
    }
    // Set only after a successful load, so a failure leaves the caller's list as it was.
    lines = content.lines;
    return true;
}

bool LockedLineFile::update(const std::function<bool(QStringList &lines)> &edit, QStringList &lines)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(m_log) << "Cannot create the folder" << folder;
        return false;
    }
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!acquire(lock, lockPath)) {
        qCWarning(m_log) << "Cannot lock" << m_path << "error:" << lock.error();
        return false;
    }

    // Loaded under the lock, so the edit starts from what other processes wrote last. A failed
    // load must end the update, or the commit would replace lines that were never read.
    Content content;
    if (!load(content))
        return false;
    // False from the edit means there is nothing to write; the caller still gets the fresh lines.
    if (!edit(content.lines)) {
        lines = content.lines;
        return true;
    }

    // The data goes to a temporary file that takes the old one's place only in commit(), so a
    // failed write leaves the old file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(m_log) << "Cannot write" << m_path << file.errorString();
        return false;
    }
    QByteArray data;
    for (const QByteArray &raw : qAsConst(content.unreadable))
        data += raw + '\n';
    for (const QString &line : qAsConst(content.lines))
        data += line.toUtf8() + '\n';
    if (file.write(data) != data.size() || !file.commit()) {
        qCWarning(m_log) << "Cannot write" << m_path << file.errorString();
        return false;
    }
    lines = content.lines;
    return true;
}

} // namespace Lexorn
