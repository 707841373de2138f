#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

// The window's single instance per session: the program started twice on a
// session bus of the test's own. The system bus points at nothing, so
// neither start reaches a Bluetooth stack.
class SessionInstanceTest : public QObject
{
    Q_OBJECT

    const QString appId = QStringLiteral("io.github.vunoconf.VunoConf");
    QProcess busDaemon;
    QString busAddress;

    QProcess *startProgram()
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(VUNO_CONF_PATH), {});
        return p;
    }

    bool nameOwned(QDBusConnection &bus) const
    {
        return bus.interface()->isServiceRegistered(appId).value();
    }

private slots:
    void init()
    {
        busDaemon.start(QStringLiteral("dbus-daemon"),
                        {"--session", "--nofork", "--nopidfile", "--print-address"});
        QVERIFY(busDaemon.waitForReadyRead(5000));
        busAddress = QString::fromUtf8(busDaemon.readLine()).trimmed();
        QVERIFY(!busAddress.isEmpty());
    }

    void cleanup()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        busDaemon.terminate();
        busDaemon.waitForFinished(5000);
    }

    void secondStartActivatesTheFirst()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("test"));
        QVERIFY(bus.isConnected());

        QProcess *first = startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);

        QProcess *second = startProgram();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QString secondLog = QString::fromUtf8(second->readAllStandardError());
        // The second start built no backend: it searched nothing.
        QVERIFY2(!secondLog.contains(QLatin1String("constructor")), qPrintable(secondLog));

        QVERIFY(first->state() == QProcess::Running);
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
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);
        first->terminate();
        QVERIFY(first->waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!nameOwned(bus), 5000);

        QProcess *next = startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(bus), 10000);
        QVERIFY(!next->waitForFinished(1000));
        QVERIFY(next->readAllStandardError().contains("constructor"));
        next->terminate();
        QVERIFY(next->waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(SessionInstanceTest)
#include "tst_sessioninstance.moc"
