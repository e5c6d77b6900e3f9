/*
 * Compares timed snapshots of file stamps to report changes that other processes make to the
 * settings and word lists. Starting the timer collects the locations and takes the baseline
 * m_seen; a poll that finds a difference replaces the baseline and emits changed(). Code that
 * writes these files itself holds an OwnWrites around the write, which folds the result into the
 * baseline.
 */
#include "storagewatch_p.h"

#include "client.h"
#include "loader.h"
#include "personalwordlists.h"
#include "settingsimpl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <sys/stat.h>

namespace Lexorn {

namespace {

// When stat fails, the stamp keeps exists false and @p folder is left untouched, so the caller
// must initialise it.
StorageWatch::Stamp stampOf(const QString &path, bool *folder = nullptr)
{
    struct stat status;
    StorageWatch::Stamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    if (folder)
        *folder = S_ISDIR(status.st_mode);
    return stamp;
}

} // namespace

bool StorageWatch::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
        && changedNs == other.changedNs;
}

StorageWatch::OwnWrites::OwnWrites(StorageWatch *watch)
    : m_watch(watch && watch->interval() > 0 ? watch : nullptr)
{
    if (m_watch)
        m_before = m_watch->snapshot();
}

StorageWatch::OwnWrites::~OwnWrites()
{
    if (m_watch)
        m_watch->acceptChangesSince(m_before);
}

StorageWatch::StorageWatch(Loader *loader)
    : QObject(loader)
    , m_loader(loader)
    , m_settingsFile(SettingsImpl::storageFile())
{
    connect(&m_timer, &QTimer::timeout, this, &StorageWatch::poll);
}

void StorageWatch::setInterval(int msec)
{
    if (msec <= 0) {
        m_timer.stop();
        return;
    }
    if (!m_timer.isActive()) {
        // The backends name their locations once: the files in them may
        // come and go, the places stay.
        m_locations = QStringList {m_settingsFile};
        const QVector<Client *> clients = m_loader->personalWordListClients();
        for (Client *client : clients) {
            for (const QString &location : qobject_cast<PersonalWordLists *>(client)->personalListLocations()) {
                if (!m_locations.contains(location))
                    m_locations.append(location);
            }
        }
        // Only a stopped timer takes a new baseline: changing the interval of a running one must
        // not swallow a change not yet polled.
        m_seen = snapshot();
    }
    m_timer.start(msec);
}

int StorageWatch::interval() const
{
    return m_timer.isActive() ? m_timer.interval() : 0;
}

StorageWatch::Snapshot StorageWatch::snapshot() const
{
    Snapshot files;
    for (const QString &location : m_locations) {
        bool folder = false;
        // A missing location gets an entry too, so its later appearance counts as a change.
        files.insert(location, stampOf(location, &folder));
        if (!folder)
            continue;
        const QDir dir(location);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &entry : entries)
            files.insert(dir.filePath(entry), stampOf(dir.filePath(entry)));
    }
    return files;
}

void StorageWatch::acceptChangesSince(const Snapshot &before)
{
    const Snapshot now = snapshot();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // Only what differs from @p before is taken over. If another process changed A before that
        // snapshot and this one then wrote B, B is accepted while A still differs from m_seen and
        // is reported by the next poll.
        if (before.value(it.key()) != it.value())
            m_seen.insert(it.key(), it.value());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            m_seen.remove(it.key());
    }
}

void StorageWatch::poll()
{
    const Snapshot now = snapshot();
    if (now == m_seen)
        return;
    const bool settings = now.value(m_settingsFile) != m_seen.value(m_settingsFile);
    // Stored before the signal: a slot may write under OwnWrites, and assigning the older snapshot
    // afterwards would undo what that accepted.
    m_seen = now;
    Q_EMIT changed(settings);
}

} // namespace Lexorn
