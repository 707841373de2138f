/*
 * Reads a process's CPU time and memory from the text files under /proc. Nothing is cached, so a
 * call gives the state at that moment, and a caller measuring use over time subtracts two
 * readings.
 */
#include "procstat.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A "Name:   1234 kB" line of /proc/PID/status.
qint64 statusKiB(qint64 pid, const QByteArray &name)
{
    const QByteArray status = readProcFile(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray &line : status.split('\n')) {
        // "VmRSS:   1234 kB" gives 1234; the colon in the match keeps out a longer name with the
        // same start.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

namespace ProcStat {

qint64 cpuNs(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString &thread : threads) {
        const QByteArray schedstat =
            readProcFile(tasks + '/' + thread + QStringLiteral("/schedstat"));
        // The first field is the time spent on the CPU. A thread that ended since the listing
        // reads as empty and adds 0.
        total += schedstat.split(' ').value(0).toLongLong();
    }
    return total;
}

qint64 residentKiB(qint64 pid)
{
    return statusKiB(pid, "VmRSS");
}

qint64 peakResidentKiB(qint64 pid)
{
    return statusKiB(pid, "VmHWM");
}

} // namespace ProcStat
