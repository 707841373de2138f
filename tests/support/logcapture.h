#pragma once

#include <QString>
#include <QStringList>

// Collects the lines the code under test writes to the message log and to
// standard output, so tests can check both channels in order.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    // Message log lines, as the program's message handler would print them.
    QStringList lines() const;
    // Lines written to standard output since construction.
    QStringList stdoutLines() const;
    // Index of the first log line equal to `line` at or after `from`, or -1.
    int indexOf(const QString &line, int from = 0) const;
    int count(const QString &line) const;
    void reset();

private:
    int savedStdout = -1;
    QString stdoutPath;
};
