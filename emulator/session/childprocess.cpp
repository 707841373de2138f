/*
 * Ties a child process to its parent with a death signal set in the child before it executes, and
 * stops one politely first, then by force, waiting at most graceMs each time.
 */
#include "childprocess.h"

#include <csignal>
#include <sys/prctl.h>

void dieWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stopProcess(QProcess &process, int graceMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (process.waitForFinished(graceMs))
        return;
    process.kill();
    process.waitForFinished(graceMs);
}
