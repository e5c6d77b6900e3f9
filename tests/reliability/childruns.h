#ifndef LEXORN_CHILDRUNS_H
#define LEXORN_CHILDRUNS_H

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <sys/types.h>

// Programs run as child processes, several at once, each measured on its
// own: how it ended, how long it ran and the most memory it held, which
// QProcess does not tell.
class ChildRuns
{
public:
    struct Result {
        bool finished = false; // within its time limit; killed otherwise
        bool crashed = false; // ended by a signal of its own
        int signal = 0;
        int exitCode = -1;
        qint64 elapsedMs = 0;
        long peakKiB = 0; // resident memory
        QByteArray out;
        QByteArray err;
    };

    // Runs at most @p parallel programs at once; the destructor waits for
    // those still running.
    explicit ChildRuns(int parallel);
    ~ChildRuns();

    // Whether as many run as may.
    bool full() const;
    // Starts @p argv in @p env, reading standard input from @p input (empty:
    // /dev/null), when not full(); killed after @p timeoutMs. @p id names
    // the run in what next() returns.
    void start(int id, const QStringList &argv, const QProcessEnvironment &env, int timeoutMs,
               const QString &input = QString());
    // Whether some run has not been collected yet.
    bool pending() const;
    // Waits for a run to end; its id and result.
    QPair<int, Result> next();

    // One program, run and measured on its own.
    static Result run(const QStringList &argv, const QProcessEnvironment &env, int timeoutMs,
                      const QString &input = QString());

private:
    struct Child {
        int id;
        QElapsedTimer clock;
        int timeoutMs;
        bool killed = false;
        QString outPath;
        QString errPath;
    };

    int m_parallel;
    QTemporaryDir m_outputs;
    int m_counter = 0;
    QMap<pid_t, Child> m_running;
};

#endif
