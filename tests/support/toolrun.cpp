#include "toolrun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

ToolRun runTool(const QString &program, const EmulatedStack &stack, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(stack.environment());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        qWarning("%s did not end", qPrintable(program));
        return {};
    }
    ToolRun run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()), clock.elapsed()};
    // A crash is rare and seldom repeats: what the tool said before it is
    // the only trace the failing run leaves.
    if (process.exitStatus() == QProcess::CrashExit)
        qWarning("%s crashed (signal %d) after %lld ms; its error output:\n%s", qPrintable(program),
                 process.exitCode(), run.elapsedMs, qPrintable(run.err));
    return run;
}

void verifyLinkLeftAsFound(EmulatedStack &stack, bool heldBySystem)
{
    QCOMPARE(stack.events("connect").size(), heldBySystem ? 0 : 1);
    if (!heldBySystem)
        QVERIFY(stack.waitForLog("link-dropped", {{"reason", "local"}}, 2000));
    // Long enough for a disconnection the tool should not have made.
    QTest::qWait(300);
    QCOMPARE(stack.events("disconnect").size(), heldBySystem ? 0 : 1);
    QCOMPARE(stack.events("link-dropped").size(), heldBySystem ? 0 : 1);
}
