/*
 * Forks and executes programs with their output sent to files, then polls until one ends and
 * reports how it ended, how long it took and its peak memory. start() files each child in
 * m_running under its process id; next() kills those over their limit, reaps one and takes its
 * entry out, so each start() is matched by one next(), and the destructor makes up for those left.
 * Call next() only while pending(), and run no other children meanwhile, since it waits for any
 * child of the process.
 */
#include "childruns.h"

#include <QtCore/QFile>
#include <QtCore/QThread>

#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildRuns::ChildRuns(int parallel)
    : m_parallel(qMax(1, parallel))
{
}

ChildRuns::~ChildRuns()
{
    while (pending())
        next();
}

void ChildRuns::start(int id, const QStringList &argv, const QProcessEnvironment &env, int timeoutMs,
                      const QString &input)
{
    Q_ASSERT(!full());
    Child child {id, QElapsedTimer(), timeoutMs};
    child.outPath = m_outputs.filePath(QStringLiteral("%1.out").arg(m_counter));
    child.errPath = m_outputs.filePath(QStringLiteral("%1.err").arg(m_counter));
    // The counter, not the id, names the output files, so two runs given the same id still write
    // to separate ones.
    ++m_counter;

    // Everything the child needs, made before it is forked.
    std::vector<QByteArray> arguments;
    for (const QString &argument : argv)
        arguments.push_back(argument.toLocal8Bit());
    // execve() wants arrays of pointers ended by a null one. The pointers lead into the byte
    // arrays above, which must not change or go before the fork.
    std::vector<char *> argumentPointers;
    for (QByteArray &argument : arguments)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    std::vector<QByteArray> variables;
    for (const QString &variable : env.toStringList())
        variables.push_back(variable.toLocal8Bit());
    std::vector<char *> variablePointers;
    for (QByteArray &variable : variables)
        variablePointers.push_back(variable.data());
    variablePointers.push_back(nullptr);
    const QByteArray inputPath = input.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(input);
    const QByteArray outPath = QFile::encodeName(child.outPath);
    const QByteArray errPath = QFile::encodeName(child.errPath);

    child.clock.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child makes nothing but system calls until execve(). It leaves through _exit(),
        // which runs no exit handlers and flushes no buffers copied from the parent; 127 is also a
        // shell's code for a command it cannot find.
        const int in = ::open(inputPath.constData(), O_RDONLY);
        const int out = ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(127);
        ::execve(argumentPointers[0], argumentPointers.data(), variablePointers.data());
        ::_exit(127);
    }
    if (pid < 0)
        qFatal("cannot start a child process");
    m_running.insert(pid, child);
}

bool ChildRuns::full() const
{
    return m_running.size() >= m_parallel;
}

bool ChildRuns::pending() const
{
    return !m_running.isEmpty();
}

QPair<int, ChildRuns::Result> ChildRuns::next()
{
    for (;;) {
        for (auto it = m_running.begin(); it != m_running.end(); ++it) {
            if (!it->killed && it->clock.elapsed() > it->timeoutMs) {
                ::kill(it.key(), SIGKILL);
                // The entry stays until wait4() reaps the child. The mark tells this kill from a
                // signal of the child's own, and keeps it from being sent twice.
                it->killed = true;
            }
        }
        int status = 0;
        struct rusage usage = {};
        const pid_t pid = ::wait4(-1, &status, WNOHANG, &usage);
        // wait4() gives 0 while no child has ended and -1 on error; neither is a key of the map.
        const auto child = m_running.find(pid);
        if (pid <= 0 || child == m_running.end()) {
            QThread::msleep(2);
            continue;
        }
        Result result;
        result.elapsedMs = child->clock.elapsed();
        result.finished = !child->killed;
        result.crashed = WIFSIGNALED(status) && !child->killed;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKiB = usage.ru_maxrss;
        for (const auto &[path, content] :
             {std::pair(child->outPath, &result.out), std::pair(child->errPath, &result.err)}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *content = file.readAll();
            file.remove();
        }
        const int id = child->id;
        m_running.erase(child);
        return {id, result};
    }
}

ChildRuns::Result ChildRuns::run(const QStringList &argv, const QProcessEnvironment &env, int timeoutMs,
                                 const QString &input)
{
    ChildRuns runs(1);
    runs.start(0, argv, env, timeoutMs, input);
    return runs.next().second;
}
