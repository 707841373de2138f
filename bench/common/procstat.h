#pragma once

#include <QtGlobal>

// What the kernel knows of a running process, read from /proc.
namespace ProcStat {

// CPU time of the whole process, in nanoseconds: its CPU clock, which
// counts every thread it ran, also those that have exited (Qt's pool
// threads come and go), to the nanosecond where the tick counts of
// /proc/PID/stat are 10 ms coarse; -1 if the process is gone.
qint64 cpuNs(qint64 pid);
// Resident memory now and at its peak, in KiB; -1 if unknown.
qint64 residentKiB(qint64 pid);
qint64 peakResidentKiB(qint64 pid);

} // namespace ProcStat
