// vuno-emulated-session --scenario FILE [--log FILE] -- COMMAND ARGS...
//
// Runs COMMAND against vuno-emulator on a private bus and returns its exit
// code; the bus and the emulator are stopped however the run ends.

#include "app/signalrelay.h"
#include "childprocess.h"
#include "emulatorsession.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdio>

namespace {
// Exit codes of our own, as env(1) and similar tools use them.
constexpr int cannotStartSession = 125;
constexpr int cannotRunCommand = 127;

int usage()
{
    std::fputs("usage: vuno-emulated-session --scenario FILE [--log FILE] -- COMMAND [ARGS...]\n",
               stderr);
    return 2;
}

struct Options
{
    QString scenario;
    QString log;
    QStringList command;
};

bool parse(const QStringList &arguments, Options *options)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            options->command = arguments.mid(i + 1);
            break;
        }
        if (i + 1 >= arguments.size())
            return false;
        if (argument == QLatin1String("--scenario"))
            options->scenario = arguments.at(++i);
        else if (argument == QLatin1String("--log"))
            options->log = arguments.at(++i);
        else
            return false;
    }
    return !options->scenario.isEmpty() && !options->command.isEmpty();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), &options))
        return usage();

    SignalRelay relay;
    EmulatorSession session;
    if (!session.start(options.scenario, options.log)) {
        std::fprintf(stderr, "vuno-emulated-session: %s\n", qPrintable(session.errorString()));
        return cannotStartSession;
    }

    QProcess command;
    command.setProcessEnvironment(session.environment());
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(&command, &QProcess::finished, &app,
                     [&app](int exitCode, QProcess::ExitStatus status) {
                         // A command killed by a signal reports it the way shells do.
                         app.exit(status == QProcess::NormalExit ? exitCode : 128 + exitCode);
                     });
    QObject::connect(&relay, &SignalRelay::received, &app, [&](int signal) {
        QObject::disconnect(&command, nullptr, &app, nullptr);
        stopProcess(command);
        app.exit(128 + signal);
    });
    command.start(options.command.first(), options.command.mid(1));
    if (!command.waitForStarted()) {
        std::fprintf(stderr, "vuno-emulated-session: cannot run %s: %s\n",
                     qPrintable(options.command.first()), qPrintable(command.errorString()));
        return cannotRunCommand;
    }
    return app.exec();
}
