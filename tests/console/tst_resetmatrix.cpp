#include "emulatedstack.h"
#include "matrixfaults.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cstdio>

// Every fault of the emulated world at every step of the reset tool's road.
// The real executable runs once per cell; each cell prints one line
//   MATRIX console <step> <fault> <outcome>
// which scripts/fault-matrix.sh gathers into a table.

namespace {

// Begins with the approach every road shares (MatrixFaults::approachOf).
enum class Phase { Searching, Connecting, Resolving, Details, NotifyOn, Write, Answer };

using MatrixFaults::Fault;

const QList<std::pair<Phase, QString>> steps = {
    {Phase::Searching, "searching"},          {Phase::Connecting, "connecting"},
    {Phase::Resolving, "services-resolving"}, {Phase::Details, "service-details"},
    {Phase::NotifyOn, "notifications-on"},    {Phase::Write, "reset-write"},
    {Phase::Answer, "reset-answer"}};

const QList<std::pair<Fault, QString>> &faults = MatrixFaults::all();

// Empty when the fault can happen at the step; otherwise why not.
QString notApplicable(Phase phase, Fault f)
{
    switch (phase) {
    case Phase::NotifyOn:
        return QStringLiteral("n/a"); // the tool never switches notifications on
    case Phase::Write:
        // The write is one call; what the world does meanwhile lands while
        // its answer is awaited (next step).
        return MatrixFaults::isCommandFault(f) ? QString() : QStringLiteral("n/a");
    case Phase::Answer:
        return MatrixFaults::isWorldFault(f) ? QString() : QStringLiteral("n/a");
    default:
        return MatrixFaults::notApplicable(MatrixFaults::approachOf(phase), f);
    }
}

const QString vuno = QStringLiteral("F4:12:FA:6C:3B:01");
const QString otherVuno = QStringLiteral("F4:12:FA:6C:3B:02");

// One 2 s search and three 3 s limits (connection and service, service
// details, the write's confirmation), plus a second for the process to
// start and end.
constexpr int boundMs = 2000 + 3 * 3000 + 1000;
const QList<int> documentedCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// How late the late-answer fault makes the confirmation: past the tool's 3 s limit.
constexpr int lateMs = 4000;

Scenario cellScenario(Phase phase, Fault fault)
{
    Scenario s = Scenario().vuno(vuno);
    if (phase == Phase::Answer)
        s.commandFault("reset", {{"ackDelayMs", 800}, {"times", 1}});
    else if (phase != Phase::Write)
        MatrixFaults::holdOpen(s, MatrixFaults::approachOf(phase));
    MatrixFaults::addDeviceFault(s, fault, "reset", lateMs);
    return s;
}

// Whether the device acknowledged the "reset" write: at once, or once a
// held acknowledgement went out while the link was still up.
bool resetConfirmed(const EmulatedStack &stack)
{
    for (const QJsonObject &w : stack.events("write", {{"text", "reset"}})) {
        if (!w.contains("error") && !w.contains("ackDelayMs"))
            return true;
    }
    for (const QJsonObject &a : stack.events("write-acknowledged", {{"text", "reset"}})) {
        if (!a.contains("error"))
            return true;
    }
    return false;
}

} // namespace

class ResetMatrixTest : public QObject
{
    Q_OBJECT

private slots:
    void cell_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("fault");
        for (int s = 0; s < steps.size(); ++s) {
            for (int f = 0; f < faults.size(); ++f)
                QTest::addRow("%s.%s", qPrintable(steps[s].second), qPrintable(faults[f].second))
                    << s << f;
        }
    }

    void cell()
    {
        QFETCH(int, step);
        QFETCH(int, fault);
        const Phase phase = steps.at(step).first;
        const Fault f = faults.at(fault).first;
        QString outcome;
        const auto print = qScopeGuard([&] {
            std::fprintf(stderr, "MATRIX console %s %s %s\n", qPrintable(steps.at(step).second),
                         qPrintable(faults.at(fault).second),
                         qPrintable(QTest::currentTestFailed() ? "FAIL " + outcome : outcome));
        });
        outcome = notApplicable(phase, f);
        if (!outcome.isEmpty())
            QSKIP("the fault cannot happen at this step");

        EmulatedStack stack;
        QVERIFY2(stack.start(cellScenario(phase, f)), qPrintable(stack.errorString()));
        QProcess tool;
        tool.setProcessEnvironment(stack.environment());
        QElapsedTimer clock;
        clock.start();
        tool.start(QStringLiteral(VUNO_CONF_PATH), {"v"});
        const auto kill = qScopeGuard([&] {
            tool.kill();
            tool.waitForFinished(5000);
        });
        outcome = QStringLiteral("step not reached");

        bool reached = true;
        switch (phase) {
        case Phase::Write:
            break;
        case Phase::Answer:
            reached = stack.waitForLog("write", {{"text", "reset"}}, boundMs);
            break;
        default:
            reached = MatrixFaults::reach(stack, MatrixFaults::approachOf(phase), boundMs);
            break;
        }
        QVERIFY2(reached, "the step was not reached");

        QVERIFY(MatrixFaults::inflict(stack, f, vuno, otherVuno));

        outcome = QStringLiteral("no exit");
        QVERIFY2(tool.waitForFinished(qMax<qint64>(0, boundMs - clock.elapsed())),
                 "the tool did not end within the bound");
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        const int code = tool.exitCode();
        const bool confirmed = resetConfirmed(stack);
        outcome = QStringLiteral("exit %1 %2s").arg(code).arg(elapsed / 1000.0, 0, 'f', 1);
        QVERIFY2(documentedCodes.contains(code), qPrintable(outcome));
        QVERIFY2(code != 0 || confirmed,
                 qPrintable("0 without the device's confirmation; log:\n" +
                            QString::fromUtf8(tool.readAllStandardError())));
    }
};

QTEST_GUILESS_MAIN(ResetMatrixTest)
#include "tst_resetmatrix.moc"
