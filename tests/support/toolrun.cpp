#include "toolrun.h"

#include <QElapsedTimer>
#include <QProcess>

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
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), clock.elapsed()};
}
