#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One run of each measurement; the driver repeats them and takes medians.
// A figure is negative when the run did not get that far.

struct StartRun
{
    double firstFrameMs = -1;  // process start to the first frame rendered
    double peakMiB = -1;       // peak resident memory, one second after that frame
    double cpuAfterFrame = -1; // % of a core over that second
};
StartRun measureStart(const QString &scenario, const QString &program,
                      const QStringList &arguments = {});

struct ReadyRun
{
    double searchMs = -1;  // discovery started to connection requested
    double setupMs = -1;   // connection requested to the first command
    double fetchMs = -1;   // first command to the ninth answer
    double searchCpu = -1; // % of a core while searching
    double idleCpu = -1;   // % of a core once loaded
    double afterSearchMs() const { return setupMs + fetchMs; }
};
ReadyRun measureReady(const QString &scenario, const QString &program, int idleMs,
                      const QStringList &arguments = {});

// With a unit the system holds: process start to the ninth answer, and, when
// `dropAddress` names the unit, its link dropped and the system's bringing it
// back to the ninth answer of the reload (on the emulator's clock); negative
// where the run did not get there.
struct HeldRun
{
    double readyMs = -1;
    double reconnectedToReadyMs = -1;
};
HeldRun measureHeld(const QString &scenario, const QString &program, const QString &dropAddress);

// A program's CPU over `ms` while it waits with no device in range, from
// one second after it logged `startedLine` on (the program: the end of its
// first search; then come the countdowns and the searches it makes by
// itself). In % of a core, or negative if the line never came.
double measureWaiting(const QString &scenario, const QString &program,
                      const QByteArray &startedLine, int ms);

// Runs the in-process window harness; its JSON lines, or none on failure.
QList<QJsonObject> runHarness(const QString &program, const QStringList &arguments, int timeoutMs);
