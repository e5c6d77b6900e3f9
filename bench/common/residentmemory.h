#ifndef LEXORN_BENCH_RESIDENTMEMORY_H
#define LEXORN_BENCH_RESIDENTMEMORY_H

#include <QtCore/QStringList>
#include <QtCore/QVector>

// Resident memory, measured in child processes so that each figure starts
// from a fresh heap.
class ResidentMemory
{
public:
    // This process's resident set in kB, or -1.
    static long kilobytes();

    // Runs this benchmark's executable with @p arguments and returns the
    // numbers it printed on one line; empty when it failed.
    static QVector<long> fromChild(const QStringList &arguments);
};

#endif
