#pragma once

#include "emulatedstack.h"

#include <QString>
#include <QStringList>

// One run of the real program in its console mode, as a script runs it.
struct ToolRun
{
    int exitCode = -1; // -1: it crashed or did not end within 20 s
    QString out;
    QString err;
    qint64 elapsedMs = 0;
};

ToolRun runTool(const QString &program, const EmulatedStack &stack, const QStringList &arguments);

// After a run, the link is as the run found it: one the system held is left
// alone (never connected, never ended, the user's pointer keeps it); one the
// tool made is ended by the tool. A failed check fails the calling test.
void verifyLinkLeftAsFound(EmulatedStack &stack, bool heldBySystem);
