#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The program started by the emulator's launcher, as its child.
qint64 childOf(qint64 parent)
{
    QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        QFile stat(proc.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid ...; comm may hold blanks, so read after ')'.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent && line.contains("(vuno-conf)"))
            return line.left(line.indexOf(' ')).toLongLong();
    }
    return 0;
}

} // namespace

// The real program, loaded against the emulated device, ends on a close of
// its window (on an X server of its own, as a window manager closes it), on
// SIGTERM and on SIGINT alike: with exit code 0, leaving no temporary file,
// and (in the sanitizer build, whose leak check fails the exit code) with no
// report.
class QuitEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data()
    {
        QTest::addColumn<int>("signal"); // 0: the window is closed
        QTest::newRow("close") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endsCleanly()
    {
        QFETCH(int, signal);
        QTemporaryDir config;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // As every test draws: Qt's threaded GL loop with llvmpipe stalled
        // the first frame in the sanitizer build.
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // An X server that picks a free display and names it once it
        // accepts clients.
        QProcess xserver;
        const auto stopX = qScopeGuard([&] {
            xserver.terminate();
            xserver.waitForFinished(5000);
        });
        if (signal == 0) {
            xserver.start(QStringLiteral("Xvfb"),
                          {QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("640x480x24")});
            QVERIFY(xserver.waitForReadyRead(20000));
            const QString display = ":" + QString::fromLatin1(xserver.readLine().trimmed());
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        QProcess session;
        session.setProcessEnvironment(environment);
        session.start(QStringLiteral(VUNO_SESSION_PATH),
                      {QStringLiteral("--scenario"), QStringLiteral(VUNO_DEMO_SCENARIO),
                       QStringLiteral("--"), QStringLiteral(VUNO_CONF_PATH)});
        QVERIFY(session.waitForStarted());
        // A failed case ends the launcher, which ends the program, before
        // the X server goes.
        const auto stopSession = qScopeGuard([&] {
            if (session.state() != QProcess::NotRunning) {
                session.terminate();
                session.waitForFinished(10000);
            }
        });

        // Loaded once the device's settings are remembered.
        const QString devices = config.filePath(QStringLiteral("Drav/" VUNO_APP_ID "/devices"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(devices).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty(), 30000);
        if (signal == 0) {
            // The loaded window is titled by its unit's last bytes; the title
            // may reach the X server a moment after the settings were kept.
            bool sent = false;
            for (int attempt = 0; attempt < 50 && !sent; ++attempt) {
                if (attempt > 0)
                    QTest::qWait(100);
                QProcess close;
                close.setProcessEnvironment(environment);
                close.start(QStringLiteral(VUNO_CLOSE_WINDOW_PATH), {QStringLiteral("3B:01")});
                sent = close.waitForFinished(10000) && close.exitCode() == 0;
            }
            QVERIFY2(sent, "no window titled by its unit took the close");
        } else {
            const qint64 program = childOf(session.processId());
            QVERIFY(program > 0);
            QCOMPARE(::kill(pid_t(program), signal), 0);
        }

        QVERIFY(session.waitForFinished(15000));
        QCOMPARE(session.exitStatus(), QProcess::NormalExit);
        // The launcher returns the program's exit code (128 + N for a signal).
        QCOMPARE(session.exitCode(), 0);
        QCOMPARE(QDir(devices).entryList({QStringLiteral("*.partial-*")}, QDir::Files),
                 QStringList());
        // The window's documents end without an error of their own.
        const QString errors = QString::fromUtf8(session.readAllStandardError());
        QVERIFY2(!errors.contains(QLatin1String("TypeError")), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(QuitEndToEndTest)
#include "tst_quit_e2e.moc"
