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
