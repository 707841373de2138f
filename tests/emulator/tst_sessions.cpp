// Emulated stacks run as separate worlds, and the shell launcher runs a
// command against one and always cleans up after it.

#include "emulatedstack.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
// Tells from the Linux /proc tree whether a process is there. A process that has exited but has
// not been reaped keeps its entry, so false means it is gone and has been collected.
bool processExists(qint64 pid)
{
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The launcher's command reports who owns org.bluez, its own PID and the bus.
const QString reportAndWait = QStringLiteral(
    "dbus-send --system --print-reply --dest=org.freedesktop.DBus / "
    "org.freedesktop.DBus.GetConnectionUnixProcessID string:org.bluez | "
    "awk '/uint32/ {print $2}' > \"$1/emulator.pid\"; "
    "echo \"$DBUS_SYSTEM_BUS_ADDRESS\" > \"$1/bus\"; echo $$ > \"$1/command.pid\"; ");

// Gives 0 for a file that is missing, empty or not a number. The signal test polls with this,
// because the shell creates the file before echo has filled it.
qint64 readPid(const QString &file)
{
    QFile pid(file);
    return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toLongLong() : 0;
}

// Pings the bus daemon itself, so the answer does not depend on any service on that bus. A failed
// start, a wait of more than 3 seconds, a crash or a non-zero exit all count as no answer.
bool busAnswers(const QString &address)
{
    QProcess ping;
    ping.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                QStringLiteral("org.freedesktop.DBus.Peer.Ping")});
    return ping.waitForFinished(3000) && ping.exitStatus() == QProcess::NormalExit &&
           ping.exitCode() == 0;
}
} // namespace

class Sessions : public QObject
{
    Q_OBJECT

private slots:
    void stackStopsItsProcessesWhenDestroyed();
    void twoStacksRunSideBySide();
    void badScenarioIsRefused();
    void launcherReturnsTheCommandsExitCode_data();
    void launcherReturnsTheCommandsExitCode();
    void launcherStopsEverythingAfterTheCommand();
    void launcherStopsEverythingOnSignal_data();
    void launcherStopsEverythingOnSignal();

private:
    // The process stays owned by m_launcher; the pointer is valid until the next launch replaces
    // it.
    QProcess *launch(const QStringList &command);
    void checkCleanedUp(const QString &directory);

    // Shared by all the tests and removed with this object, so the tests that write report files
    // each use a subdirectory of it.
    QTemporaryDir m_directory;
    std::unique_ptr<QProcess> m_launcher;
};

void Sessions::stackStopsItsProcessesWhenDestroyed()
{
    // Declared outside the block so that the PID and address outlive the stack they came from.
    qint64 emulator = 0;
    QString bus;
    {
        EmulatedStack stack;
        QVERIFY2(stack.start(Scenario().vuno("F4:12:FA:6C:40:03")),
                 qPrintable(stack.errorString()));
        emulator = stack.emulatorPid();
        bus = stack.busAddress();
        // Both must hold while the stack lives; otherwise the negated checks after the block would
        // prove nothing.
        QVERIFY(processExists(emulator));
        QVERIFY(busAnswers(bus));
    }
    QVERIFY(!processExists(emulator));
    QVERIFY(!busAnswers(bus));
}

void Sessions::twoStacksRunSideBySide()
{
    EmulatedStack first;
    EmulatedStack second;
    // Both stacks hold setting 27 but with different values, 11 and 22, so a reply shows which
    // world it came from.
    QVERIFY2(first.start(Scenario().vuno("F4:12:FA:6C:40:01").setting(27, 11)),
             qPrintable(first.errorString()));
    QVERIFY2(second.start(Scenario().vuno("F4:12:FA:6C:40:02").setting(27, 22)),
             qPrintable(second.errorString()));
    QVERIFY(first.busAddress() != second.busAddress());

    QProcess firstProbe;
    QProcess secondProbe;
    // Each probe is a child process with its own environment, which is how two clients can use
    // different system buses at once.
    firstProbe.setProcessEnvironment(first.environment());
    secondProbe.setProcessEnvironment(second.environment());
    firstProbe.start(QStringLiteral(UART_PROBE), {QStringLiteral("get 27")});
    // Started before the first probe is waited for, so the two exchanges can overlap.
    secondProbe.start(QStringLiteral(UART_PROBE), {QStringLiteral("get 27")});
    QVERIFY(firstProbe.waitForFinished(20000));
    QVERIFY(secondProbe.waitForFinished(20000));
    // Status 0, the value 11, and the newline that the probe prints after the reply.
    QCOMPARE(firstProbe.readAllStandardOutput(), QByteArray("0 11\n"));
    QCOMPARE(secondProbe.readAllStandardOutput(), QByteArray("0 22\n"));

    // The whole list is compared, so a command that leaked in from the other stack would fail here
    // too.
    QCOMPARE(first.writes("F4:12:FA:6C:40:01"), QStringList{"get 27"});
    QCOMPARE(second.writes("F4:12:FA:6C:40:02"), QStringList{"get 27"});
    QCOMPARE(first.events(QStringLiteral("connect")).size(), 1);
    QCOMPARE(second.events(QStringLiteral("connect")).size(), 1);
}

void Sessions::badScenarioIsRefused()
{
    EmulatedStack stack;
    QVERIFY(!stack.start(Scenario().vuno("not an address")));
    QVERIFY2(stack.errorString().contains(QLatin1String("exit code 2")),
             qPrintable(stack.errorString()));

    QProcess launcher;
    launcher.start(QStringLiteral(LAUNCHER),
                   {QStringLiteral("--scenario"), QFINDTESTDATA("bad-scenario.json"),
                    QStringLiteral("--"), QStringLiteral("true")});
    QVERIFY(launcher.waitForFinished(10000));
    // The command is "true", which would exit with 0, so 125 can only be the launcher's own
    // refusal.
    QCOMPARE(launcher.exitCode(), 125);
    QVERIFY(launcher.readAllStandardError().contains("devices[0].rssi"));
}

QProcess *Sessions::launch(const QStringList &command)
{
    m_launcher = std::make_unique<QProcess>();
    // The output of the launcher and its command goes straight to the test's own, so it cannot be
    // read back here; the commands report through files instead.
    m_launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    // Arguments after "--" are passed as a list, with no shell in between to split or expand them.
    m_launcher->start(QStringLiteral(LAUNCHER),
                      QStringList{QStringLiteral("--scenario"), QStringLiteral(DEMO_SCENARIO),
                                  QStringLiteral("--log"), m_directory.filePath("log.jsonl"),
                                  QStringLiteral("--")} +
                          command);
    return m_launcher.get();
}

void Sessions::launcherReturnsTheCommandsExitCode_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("success") << 0;
    QTest::newRow("failure") << 3;
    // A code above 128 looks like a shell's report of a signal, yet it must come through
    // unchanged.
    QTest::newRow("high") << 200;
}

void Sessions::launcherReturnsTheCommandsExitCode()
{
    QFETCH(int, code);
    QProcess *launcher = launch({"sh", "-c", QStringLiteral("exit %1").arg(code)});
    QVERIFY(launcher->waitForFinished(15000));
    // Checked first because an exit code means nothing after a crash.
    QCOMPARE(launcher->exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher->exitCode(), code);
}

// A failed QVERIFY returns from this helper only. The test is marked as failed, but its caller
// carries on with the next statement.
void Sessions::checkCleanedUp(const QString &directory)
{
    const qint64 emulator = readPid(directory + "/emulator.pid");
    // There is no /proc/0, so without this check a PID that was never reported would pass as a
    // stopped emulator.
    QVERIFY(emulator > 0);
    QVERIFY(!processExists(emulator));
    QFile bus(directory + "/bus");
    QVERIFY(bus.open(QIODevice::ReadOnly));
    const QString address = QString::fromUtf8(bus.readAll().trimmed());
    // An empty or broken address would not answer either, so it must look like a real one before
    // silence counts as proof.
    QVERIFY(address.startsWith(QLatin1String("unix:path=")));
    QVERIFY(!busAnswers(address));
    QVERIFY(!processExists(readPid(directory + "/command.pid")));
}

void Sessions::launcherStopsEverythingAfterTheCommand()
{
    const QString directory = m_directory.filePath("after");
    QVERIFY(QDir().mkpath(directory));
    // With "sh -c", the argument after the script becomes $0, so the second "sh" is a placeholder
    // that makes the directory $1.
    QProcess *launcher = launch({"sh", "-c", reportAndWait + "exit 0", "sh", directory});
    QVERIFY(launcher->waitForFinished(15000));
    QCOMPARE(launcher->exitCode(), 0);
    checkCleanedUp(directory);
    QVERIFY(QFile::exists(m_directory.filePath("log.jsonl")));
}

void Sessions::launcherStopsEverythingOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void Sessions::launcherStopsEverythingOnSignal()
{
    QFETCH(int, signal);
    // One directory per signal, such as signal15 for SIGTERM. In a shared one the second row would
    // find the first row's command.pid and send its signal too early.
    const QString directory = m_directory.filePath(QStringLiteral("signal%1").arg(signal));
    QVERIFY(QDir().mkpath(directory));
    // The exec keeps the shell's PID for sleep, so the number in command.pid is that of the
    // process which has to be stopped.
    QProcess *launcher = launch({"sh", "-c", reportAndWait + "exec sleep 30", "sh", directory});
    // command.pid is written last, so once it holds a number the emulator PID and the bus address
    // are already in place.
    QTRY_VERIFY_WITH_TIMEOUT(readPid(directory + "/command.pid") > 0, 10000);
    ::kill(pid_t(launcher->processId()), signal);
    // The limit is well below the 30 seconds of sleep, so the command cannot simply have run out.
    QVERIFY(launcher->waitForFinished(10000));
    // The shell convention: 128 + 15 = 143 for SIGTERM and 128 + 2 = 130 for SIGINT.
    QCOMPARE(launcher->exitCode(), 128 + signal);
    checkCleanedUp(directory);
}

QTEST_GUILESS_MAIN(Sessions)
#include "tst_sessions.moc"
