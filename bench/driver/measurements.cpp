/*
 * Runs a program as a child process in an emulated scenario and turns what it logs into start,
 * load, reconnect and CPU figures. Each measure function starts its own ChildRun, waits for
 * milestones in the order they occur and subtracts their times, while CpuWatch brackets a stretch
 * between two of them. Result fields start at -1, so an early return leaves those not yet assigned
 * negative. runHarness instead lets a program run to its end and parses what it printed.
 */
#include "measurements.h"
#include "childrun.h"
#include "procstat.h"

#include <QJsonDocument>
#include <QProcess>
#include <cstdio>

namespace {

bool isEvent(const QJsonObject &line, const char *name)
{
    return line.value("event").toString() == QLatin1String(name);
}

bool isCommand(const QJsonObject &line)
{
    return isEvent(line, "write") && line.value("text").toString().startsWith("get ");
}

// Counts only delivered notifications marked as replies, so other traffic from the device cannot
// make up the nine answers waited for.
bool isAnswer(const QJsonObject &line)
{
    return isEvent(line, "notify") && line.value("source").toString() == "reply" &&
           line.value("delivered").toBool();
}

// CPU use of a process between two samples, in % of one core.
struct CpuWatch
{
    explicit CpuWatch(qint64 pid)
        : pid(pid), cpuNs(ProcStat::cpuNs(pid)), wallMs(ChildRun::monotonicMs())
    {
    }
    double percent() const
    {
        const double wall = ChildRun::monotonicMs() - wallMs;
        // Nanoseconds / 1e6 are milliseconds, and times 100 makes percent, hence 1e4: 50,000,000
        // ns of CPU over 1000 ms is 5000 / 1000 = 5 %. If no wall time has passed, -1 avoids a
        // division by zero.
        return wall > 0 ? (ProcStat::cpuNs(pid) - cpuNs) / 1e4 / wall : -1;
    }
    qint64 pid;
    qint64 cpuNs;
    double wallMs;
};

void warn(const QString &what)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
}

} // namespace

StartRun measureStart(const QString &scenario, const QString &program, const QStringList &arguments)
{
    StartRun run;
    ChildRun child;
    if (!child.start(scenario, program, arguments)) {
        warn(child.errorString());
        return run;
    }
    const double frameAt = child.waitForLogLine("Frame rendered", 20000);
    if (frameAt < 0) {
        warn(program + ": no frame rendered");
        return run;
    }
    run.firstFrameMs = frameAt - child.startedAtMs();
    // Sampled only once the frame is out, which keeps the cost of starting up out of the figure.
    const CpuWatch cpu(child.pid());
    child.idle(1000);
    run.cpuAfterFrame = cpu.percent();
    run.peakMiB = ProcStat::peakResidentKiB(child.pid()) / 1024.0;
    return run;
}

ReadyRun measureReady(const QString &scenario, const QString &program, int idleMs,
                      const QStringList &arguments)
{
    ReadyRun run;
    ChildRun child;
    if (!child.start(scenario, program, arguments)) {
        warn(child.errorString());
        return run;
    }
    const QJsonObject searching = child.waitForEvent(
        [](const QJsonObject &l) { return isEvent(l, "discovery-start"); }, 1, 20000);
    const CpuWatch search(child.pid());
    const QJsonObject connecting =
        child.waitForEvent([](const QJsonObject &l) { return isEvent(l, "connect"); }, 1, 20000);
    // Read before the next wait, or connection set-up and the answers would count as searching.
    run.searchCpu = search.percent();
    const QJsonObject firstCommand = child.waitForEvent(isCommand, 1, 20000);
    const QJsonObject lastAnswer = child.waitForEvent(isAnswer, 9, 20000);
    if (searching.isEmpty() || connecting.isEmpty() || firstCommand.isEmpty() ||
        lastAnswer.isEmpty()) {
        warn(program + ": did not load the nine settings");
        return run;
    }
    // All three spans subtract stamps from the same event log, so polling delays here do not
    // enter. Stamps of 100, 2150, 2400 and 2700 give 2050, 250 and 300 ms.
    const auto at = [](const QJsonObject &line) { return line.value("t").toDouble(); };
    run.searchMs = at(connecting) - at(searching);
    run.setupMs = at(firstCommand) - at(connecting);
    run.fetchMs = at(lastAnswer) - at(firstCommand);
    if (idleMs > 0) {
        child.idle(500); // let the last answer's consequences settle
        const CpuWatch idle(child.pid());
        child.idle(idleMs);
        run.idleCpu = idle.percent();
    }
    return run;
}

HeldRun measureHeld(const QString &scenario, const QString &program, const QString &dropAddress)
{
    HeldRun run;
    ChildRun child;
    if (!child.start(scenario, program)) {
        warn(child.errorString());
        return run;
    }
    const QJsonObject ready = child.waitForEvent(isAnswer, 9, 20000);
    if (ready.isEmpty()) {
        warn(program + ": did not load the held unit");
        return run;
    }
    // Seen by polling the log every 5 ms, for the program and its baseline alike.
    run.readyMs = ChildRun::monotonicMs() - child.startedAtMs();
    // Without an address only the first figure is wanted, so this is a normal end without a
    // warning.
    if (dropAddress.isEmpty())
        return run;
    child.idle(500);
    if (!child.stack().dropLink(dropAddress)) {
        warn(program + ": could not drop the held link");
        return run;
    }
    const auto heldUp = [](const QJsonObject &l) {
        return isEvent(l, "connected") && l.value("heldBy").toString() == "system";
    };
    // Counts run over the whole log: the first system connection and nine answers precede the
    // drop, so the return is the 2nd and the reload ends at answer 9 + 9 = 18.
    const QJsonObject back = child.waitForEvent(heldUp, 2, 20000);
    const QJsonObject reloaded = child.waitForEvent(isAnswer, 18, 20000);
    if (back.isEmpty() || reloaded.isEmpty()) {
        warn(program + ": did not reload the held unit after the system brought it back");
        return run;
    }
    run.reconnectedToReadyMs = reloaded.value("t").toDouble() - back.value("t").toDouble();
    return run;
}

double measureWaiting(const QString &scenario, const QString &program,
                      const QByteArray &startedLine, int ms)
{
    ChildRun child;
    if (!child.start(scenario, program)) {
        warn(child.errorString());
        return -1;
    }
    if (child.waitForLogLine(startedLine, 20000) < 0) {
        warn(program + ": no \"" + QString::fromLatin1(startedLine) + "\"");
        return -1;
    }
    // The program's first outcome is built and shown first: that is the
    // outcome, not the wait.
    child.idle(1000);
    const CpuWatch cpu(child.pid());
    child.idle(ms);
    return cpu.percent();
}

QList<QJsonObject> runHarness(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess harness;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    harness.setProcessEnvironment(environment);
    harness.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    harness.start(program, arguments);
    // The wait also fails if the program never started. After a timeout, kill() and the second
    // wait end the child before its QProcess is destroyed.
    if (!harness.waitForFinished(timeoutMs) || harness.exitCode() != 0) {
        warn(program + " " + arguments.join(' ') + ": failed");
        harness.kill();
        harness.waitForFinished();
        return {};
    }
    QList<QJsonObject> lines;
    // A final newline leaves an empty last piece, which is skipped like any line that is not a
    // JSON object.
    for (const QByteArray &line : harness.readAllStandardOutput().split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            lines.append(document.object());
    }
    return lines;
}
