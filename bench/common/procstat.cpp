/*
 * Reads a process's CPU time through its CPU clock and its memory from its status file in /proc,
 * afresh on each call, with -1 for a figure that could not be had.
 */
#include "procstat.h"

#include <QFile>

#include <ctime>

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
        // The colon keeps a name from matching a longer one. From "VmRSS:   1234 kB" the trimmed
        // rest splits into 1234 and kB.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

namespace ProcStat {

qint64 cpuNs(qint64 pid)
{
    clockid_t clock;
    timespec now{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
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
