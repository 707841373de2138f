/*
 * Runs one program on an emulated stack and lets the caller wait for what it logs or does. start()
 * must come first: it brings up the stack, whose environment the program needs, and sends the
 * program's standard error to a file. The waits then poll, one reading that file on from where the
 * last call stopped, the other going through the stack's event log, until a match or the timeout.
 */
#include "childrun.h"

#include <QFile>
#include <QThread>

#include <chrono>

namespace {
// Each line stamped with the monotonic clock, in seconds.
const char framePattern[] = "%{time boot} %{message}";
} // namespace

ChildRun::ChildRun() = default;

// The program is ended here in the body, while m_stack still exists, since members are destroyed
// only afterwards. It gets 5 seconds to leave by itself before it is killed.
ChildRun::~ChildRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

double ChildRun::monotonicMs()
{
    // CLOCK_MONOTONIC, the clock of the message pattern's "time boot".
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

bool ChildRun::start(const QString &scenarioFile, const QString &program,
                     const QStringList &arguments)
{
    if (!m_stack.start(scenarioFile)) {
        m_error = m_stack.errorString();
        return false;
    }
    QProcessEnvironment environment = m_stack.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_MESSAGE_PATTERN", framePattern);
    m_process.setProcessEnvironment(environment);
    // Into a file, so that nothing the program logs can block it on a full pipe.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_directory.filePath("stderr.log"));
    // Taken before the launch, so the cost of creating the process counts as part of the start.
    m_startedAtMs = monotonicMs();
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = program + ": " + m_process.errorString();
        return false;
    }
    return true;
}

double ChildRun::waitForLogLine(const QByteArray &text, int timeoutMs)
{
    QFile log(m_directory.filePath("stderr.log"));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs && log.open(QIODevice::ReadOnly)) {
        log.seek(m_logRead);
        const QByteArray fresh = log.readAll();
        log.close();
        // Complete lines only: the program may be writing the last one.
        const QByteArray lines = fresh.left(fresh.lastIndexOf('\n') + 1);
        // A half-written last line is read again on the next pass. The whole batch counts as read,
        // so a later call does not see lines that followed a match in it.
        m_logRead += lines.size();
        for (const QByteArray &line : lines.split('\n')) {
            // "12.345 Frame rendered" gives 12345 ms; trimming drops any padding in front of the
            // stamp.
            if (line.contains(text))
                return line.trimmed().split(' ').value(0).toDouble() * 1000;
        }
        if (m_process.state() == QProcess::NotRunning)
            return -1;
        QThread::msleep(2);
    }
    return -1;
}

QJsonObject ChildRun::waitForEvent(const std::function<bool(const QJsonObject &)> &match, int count,
                                   int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        // Each pass counts anew over the whole list, so `count` includes events logged before this
        // call.
        int seen = 0;
        for (const QJsonObject &line : m_stack.log()) {
            if (match(line) && ++seen == count)
                return line;
        }
        QThread::msleep(5);
    } while (waited.elapsed() < timeoutMs && m_process.state() != QProcess::NotRunning);
    return {};
}

void ChildRun::idle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QThread::msleep(qMin<qint64>(50, ms - waited.elapsed()) + 1);
}
