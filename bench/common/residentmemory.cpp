/*
 * Measures resident memory from /proc and, for figures from a fresh process, reruns the current
 * executable and parses the integers it prints to standard output.
 */
#include "residentmemory.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>

long ResidentMemory::kilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // For "VmRSS:   1234 kB", this drops the six-character label and the padding, then takes
        // 1234.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QVector<long> ResidentMemory::fromChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    QVector<long> numbers;
    // Empty output still splits into one empty field, which fails to parse and so gives an empty
    // result.
    for (const QByteArray &field : child.readAllStandardOutput().simplified().split(' ')) {
        bool ok = false;
        numbers.append(field.toLong(&ok));
        if (!ok)
            return {};
    }
    return numbers;
}
