/*
 * Checks that a second start on one session bus raises the running window and exits, and that the
 * name is free again once its owner ends. For each test, init() starts a fresh X server and bus
 * daemon and cleanup() ends them, so no name or window passes from one test to the next. The
 * program runs only as child processes that get both addresses through their environment. The test
 * watches them from outside, through its own bus connection, the X window list and their error
 * output.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

// The window's single instance per session: the program started twice on a
// session bus and an X screen of the test's own. The system bus points at
// nothing, so neither start reaches a Bluetooth stack.
class SessionInstanceTest : public QObject
{
    Q_OBJECT

    const QString appId = QStringLiteral("io.github.vunoconf.VunoConf");
    // Both server processes are reused by the tests; a QProcess can start again only after its
    // last run has finished, which cleanup() waits for.
    QProcess busDaemon;
    QString busAddress;
    QProcess xServer;
    QString display;

    // Returns without waiting for the start, so callers poll for the effect they need. The test
    // object owns the process, and destroying a QProcess kills one still running.
    QProcess *startProgram()
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(VUNO_CONF_PATH), {});
        return p;
    }

    // A query that fails gives the default value, false, and so counts as not owned.
    bool nameOwned(QDBusConnection &bus) const
    {
        return bus.interface()->isServiceRegistered(appId).value();
    }

    // The program's windows mapped on the test's X screen, by their title.
    int windowsShown() const
    {
        QProcess list;
        list.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-display"), display, QStringLiteral("-root"),
                    QStringLiteral("-children")});
        // -1 matches no expected count, so a polling caller tries again.
        if (!list.waitForFinished(5000))
            return -1;
        int shown = 0;
        for (const QByteArray &line : list.readAllStandardOutput().split('\n')) {
            // The quotes make the whole title match, not a part of it.
            if (!line.contains("\"Drav Vuno X\""))
                continue;
            // A line such as '0x200003 "Drav Vuno X": ...' gives 0x200003. The list also holds
            // unmapped windows, so the map state is asked for by this id.
            const QByteArray id = line.trimmed().split(' ').value(0);
            QProcess window;
            window.start(QStringLiteral("xwininfo"),
                         {QStringLiteral("-display"), display, QStringLiteral("-id"),
                          QString::fromLatin1(id)});
            window.waitForFinished(5000);
            shown += window.readAllStandardOutput().contains("Map State: IsViewable") ? 1 : 0;
        }
        return shown;
    }

private slots:
    void init()
    {
        // The server names its display once it takes clients.
        xServer.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        QVERIFY(xServer.waitForReadyRead(10000));
        // A line "3" becomes display ":3".
        display = QLatin1Char(':') + QString::fromUtf8(xServer.readLine()).trimmed();
        // Without forking, the daemon stays this test's child, so terminate() in cleanup() reaches
        // it. It prints its address as a line on standard output.
        busDaemon.start(QStringLiteral("dbus-daemon"),
                        {"--session", "--nofork", "--nopidfile", "--print-address"});
        QVERIFY(busDaemon.waitForReadyRead(5000));
        busAddress = QString::fromUtf8(busDaemon.readLine()).trimmed();
        QVERIFY(!busAddress.isEmpty());
    }

    void cleanup()
    {
        // Qt keeps connections by name: left in place, "test" would give the next test the old
        // connection instead of one to its new daemon.
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        busDaemon.terminate();
        busDaemon.waitForFinished(5000);
        xServer.terminate();
        xServer.waitForFinished(5000);
    }

    void secondStartActivatesTheFirst()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("test"));
        QVERIFY(bus.isConnected());

        QProcess *first = startProgram();
        // The second start must find the name taken, or the two would race for it. The window may
        // appear later than the name, hence the separate wait.
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(windowsShown(), 1, 10000);

        QProcess *second = startProgram();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QString secondLog = QString::fromUtf8(second->readAllStandardError());
        // The second start built no backend: it searched nothing.
        QVERIFY2(!secondLog.contains(QLatin1String("constructor")), qPrintable(secondLog));

        QVERIFY(first->state() == QProcess::Running);
        QCOMPARE(windowsShown(), 1);
        // Reading drains the process's output, so the text is gathered here. Counting a single
        // read would lose the first activation by the time the second is expected.
        QByteArray firstLog;
        const auto activations = [&] {
            firstLog += first->readAllStandardError();
            return firstLog.count("activated: showing the window");
        };
        QTRY_COMPARE_WITH_TIMEOUT(activations(), 1, 5000);

        // Activate as a desktop calls it, with platform data.
        QDBusMessage call = QDBusMessage::createMethodCall(
            appId, QStringLiteral("/io/github/vunoconf/VunoConf"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        // The method takes one argument, a map from string to variant, which is how QVariantMap is
        // sent.
        call << QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("test-1")}};
        const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(activations(), 2, 5000);

        first->terminate();
        QVERIFY(first->waitForFinished(5000));
    }

    // The name goes with the process: the next start opens a window again.
    void nameIsFreedWhenTheWindowEnds()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("test"));
        QProcess *first = startProgram();
        // Ending the process before it owns the name would let the check for its release pass
        // without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);
        first->terminate();
        QVERIFY(first->waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!nameOwned(bus), 5000);

        QProcess *next = startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);
        // Running into the timeout is the pass: a start that still found an owner would have
        // exited by itself, as the second one does above.
        QVERIFY(!next->waitForFinished(1000));
        QVERIFY(next->readAllStandardError().contains("constructor"));
        next->terminate();
        QVERIFY(next->waitForFinished(5000));
    }
};

// The windows live in the child processes, so the test itself needs no GUI application and no
// display.
QTEST_GUILESS_MAIN(SessionInstanceTest)
#include "tst_sessioninstance.moc"
