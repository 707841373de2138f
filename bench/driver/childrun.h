#pragma once

#include "emulatedstack.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

// One program started against a fresh emulated stack and watched from the
// outside: its log lines, the emulator's event log, its /proc figures.
// The program is stopped when the run goes.
class ChildRun
{
public:
    ChildRun();
    ~ChildRun();

    // Starts the stack with `scenarioFile`, then `program` on it, rendering
    // offscreen with the software backend and logging each rendered frame
    // with a monotonic timestamp. startedAtMs() is taken just before the start.
    bool start(const QString &scenarioFile, const QString &program,
               const QStringList &arguments = {});
    QString errorString() const { return m_error; }

    qint64 pid() const { return m_process.processId(); }
    // The emulated world, to change it while the program runs.
    EmulatedStack &stack() { return m_stack; }
    double startedAtMs() const { return m_startedAtMs; }

    // Waits for a line of standard error containing `text`; returns the
    // timestamp it was logged with (ms on the monotonic clock), or -1.
    double waitForLogLine(const QByteArray &text, int timeoutMs);
    // Waits for the `count`-th event-log line for which `match` holds; returns
    // it, or an empty object on timeout.
    QJsonObject waitForEvent(const std::function<bool(const QJsonObject &)> &match, int count,
                             int timeoutMs);
    // Lets the program run on for `ms`.
    void idle(int ms);

    static double monotonicMs();

private:
    EmulatedStack m_stack;
    QTemporaryDir m_directory;
    QProcess m_process;
    qint64 m_logRead = 0;
    double m_startedAtMs = 0;
    QString m_error;
};
