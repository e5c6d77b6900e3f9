#ifndef LEXORN_SETTINGSFILE_P_H
#define LEXORN_SETTINGSFILE_P_H

#include <QtCore/QScopedPointer>
#include <QtCore/QString>

class QSettings;

namespace Lexorn {

class SettingsFilePrivate;
class StorageWatch;

/**
 * The file QSettings keeps the settings in, opened so that no process loses
 * what is in it: QSettings reads whatever is at the path and rewrites it
 * with what it understood. A SettingsFile reads and replaces only a regular
 * file of a sane size, never one that a save would cut short of a line, and
 * holds a lock of its own around QSettings' reads and saves. Without a
 * folder for the settings every value is its default and nothing is saved.
 */
class SettingsFile
{
public:
    // What was wrong with the file as read, so that each trouble is warned
    // about once, not at every read.
    enum class Problem {
        None,
        NotRegularFile,
        TooLarge,
        DroppedLine, // read, not replaced
        Unparsable, // read for what QSettings takes, not replaced
        Unreadable,
        LockNotRegularFile,
    };

    // Where QSettings keeps the settings, found without opening them; empty
    // when the environment names no folder for them.
    static QString path();

    // The settings as they are now, read under the lock; the defaults when
    // the file must not be read.
    SettingsFile();
    // The settings about to be saved: holds the locks until destroyed and
    // marks the writes as this process's own to @p watch (which may be
    // null). A save that must not happen is refused at once, with a warning
    // saying why: see isWritable().
    explicit SettingsFile(StorageWatch *watch);
    ~SettingsFile();
    Q_DISABLE_COPY(SettingsFile)

    QSettings &settings();

    // Whether a save may go on.
    bool isWritable() const;
    // Writes the changes made to settings(), keeping the file's owner;
    // false, after a warning, when they could not be written.
    bool commit();

    // Warns about what was wrong with the file as read, unless @p reported
    // says so already; @p reported then does.
    void reportProblem(Problem &reported) const;

private:
    const QScopedPointer<SettingsFilePrivate> d;
};

} // namespace Lexorn

#endif
