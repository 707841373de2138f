#pragma once

#include <QProcess>

// Helper processes of a session: they die with us if we crash, and are
// stopped by their own PID with a bounded wait.
void dieWithParent(QProcess &process);
void stopProcess(QProcess &process, int graceMs = 3000);
