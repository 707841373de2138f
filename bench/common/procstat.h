#pragma once

#include <QtGlobal>

// What the kernel knows of a running process, read from /proc.
namespace ProcStat {

// CPU time of all its live threads, in nanoseconds (from schedstat, which is
// precise where the tick counts of /proc/PID/stat are 10 ms coarse); -1 if
// the process is gone.
qint64 cpuNs(qint64 pid);
// Resident memory now and at its peak, in KiB; -1 if unknown.
qint64 residentKiB(qint64 pid);
qint64 peakResidentKiB(qint64 pid);

} // namespace ProcStat
