#ifndef LEXORN_STORAGEWATCH_P_H
#define LEXORN_STORAGEWATCH_P_H

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

namespace Lexorn {

class Loader;

/**
 * Looks at the settings file and the files of the backends' personal word
 * lists at a fixed interval and tells when one of them changed. Polling a
 * handful of files costs a few system calls, and, unlike a file system
 * watch, it sees files and folders that do not exist yet once they appear.
 */
class StorageWatch : public QObject
{
    Q_OBJECT
public:
    // What tells one version of a file from another: a rename over it
    // changes the inode, a write in place the time or the size.
    struct Stamp {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Stamp &other) const;
        bool operator!=(const Stamp &other) const
        {
            return !(*this == other);
        }
    };
    using Snapshot = QMap<QString, Stamp>;

    // Marks the writes made during its life as this process's own.
    class OwnWrites
    {
    public:
        explicit OwnWrites(StorageWatch *watch);
        ~OwnWrites();

    private:
        Q_DISABLE_COPY(OwnWrites)
        StorageWatch *m_watch;
        Snapshot m_before;
    };

    explicit StorageWatch(Loader *loader);

    void setInterval(int msec);
    int interval() const;

    Snapshot snapshot() const;
    // Takes as seen what changed since @p before: this process's own writes,
    // so that only other processes' changes are reported.
    void acceptChangesSince(const Snapshot &before);

Q_SIGNALS:
    // @p settings: the settings file is among the files that changed.
    void changed(bool settings);

private:
    void poll();

    Loader *m_loader;
    QTimer m_timer;
    QString m_settingsFile;
    // The settings file, then every location the backends name.
    QStringList m_locations;
    Snapshot m_seen;
};

} // namespace Lexorn

#endif
