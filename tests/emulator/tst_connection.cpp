// Connection behaviours of emulated devices as a plain Qt Bluetooth client sees them.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QTest>

namespace {
// Each behaviour has a device of its own, so a fault used up or a link left open in one case does
// not reach another.
const QString refusing = QStringLiteral("F4:12:FA:6C:3D:01");
const QString unresolved = QStringLiteral("F4:12:FA:6C:3D:02");
const QString badConfigurationRead = QStringLiteral("F4:12:FA:6C:3D:03");
const QString badValueRead = QStringLiteral("F4:12:FA:6C:3D:04");
const QString resettable = QStringLiteral("F4:12:FA:6C:3D:05");
const QString refusingOnce = QStringLiteral("F4:12:FA:6C:3D:06");
const QString shortLived = QStringLiteral("F4:12:FA:6C:3D:07");
const QString slowToLeave = QStringLiteral("F4:12:FA:6C:3D:08");
const QString quickToLeave = QStringLiteral("F4:12:FA:6C:3D:09");
const QString leavingAtOnce = QStringLiteral("F4:12:FA:6C:3D:0A");
const QBluetoothUuid uartService(QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"));
} // namespace

// One stack and one scan serve the whole class: initTestCase keeps the result in m_discovery, and
// the cases take their device from there instead of searching again. Since no two cases share a
// device, they do not depend on the order they run in.
class Connection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedConnectIsAnUnknownError();
    void refusalCanBeLimitedToFirstAttempts();
    void connectionNeedsResolvedServices();
    void detailDiscovery_data();
    void detailDiscovery();
    void resetAcknowledgesThenReboots();
    void linkDropsAfterGivenTime();
    void disconnectWhileResolving_data();
    void disconnectWhileResolving();

private:
    QBluetoothDeviceInfo device(const QString &address) const;

    EmulatedStack m_stack;
    DiscoveryRun m_discovery;
};

void Connection::initTestCase()
{
    Scenario scenario;
    // Each statement adds a device to the same scenario, and the calls chained to vuno() set up
    // that device.
    scenario.vuno(refusing).connection(
        {{"error", QJsonObject{{"name", "org.bluez.Error.Failed"},
                               {"message", "le-connection-abort-by-local"}}}});
    // The empty object still turns the refusal on, without naming an error. It lasts for one
    // attempt.
    scenario.vuno(refusingOnce).connection({{"error", QJsonObject{}}, {"failures", 1}});
    scenario.vuno(unresolved).connection({{"resolveServices", false}});
    scenario.vuno(badConfigurationRead).fault("failCccdRead", true);
    scenario.vuno(badValueRead).fault("failNotifyRead", true);
    // Deliberately not the values a reset restores, 50 and 1, so that the reset can be seen.
    scenario.vuno(resettable).setting(27, 80).setting(31, 0);
    scenario.vuno(shortLived).fault("dropAfterMs", 300);
    // The client in disconnectWhileResolving gives up after 150 ms, while services resolve after
    // about 400. With a latency of 600 the link ends near 750, after resolving. With 100 it ends
    // near 250, before it.
    scenario.vuno(slowToLeave).connection({{"resolveMs", 400}, {"disconnectLatencyMs", 600}});
    scenario.vuno(quickToLeave).connection({{"resolveMs", 400}, {"disconnectLatencyMs", 100}});
    scenario.vuno(leavingAtOnce).connection({{"resolveMs", 400}});
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));
    m_discovery = DiscoveryRun::run(300);
}

// An address that the scan did not find gives a default, invalid info instead of ending the case
// here.
QBluetoothDeviceInfo Connection::device(const QString &address) const
{
    const auto found = m_discovery.find(address);
    return found ? found->info : QBluetoothDeviceInfo();
}

void Connection::refusedConnectIsAnUnknownError()
{
    UartClient client(device(refusing));
    QVERIFY(!client.connectToDevice(1000));
    // Qt has no closer error for BlueZ's general Failed, so a client cannot read the cause from
    // it.
    QCOMPARE(client.controller()->error(), QLowEnergyController::UnknownError);
    QCOMPARE(client.controller()->state(), QLowEnergyController::UnconnectedState);
    QVERIFY(m_stack.waitForLog(QStringLiteral("connect-failed"),
                               {{"device", refusing}, {"error", "org.bluez.Error.Failed"}}, 0));
}

// The first attempt uses up the single failure. The second uses the same client, so its controller
// must also recover from the refusal.
void Connection::refusalCanBeLimitedToFirstAttempts()
{
    UartClient client(device(refusingOnce));
    QVERIFY(!client.connectToDevice(1000));
    QVERIFY(client.connectToDevice());
    QCOMPARE(client.controller()->state(), QLowEnergyController::DiscoveredState);
}

void Connection::connectionNeedsResolvedServices()
{
    UartClient client(device(unresolved));
    QVERIFY(!client.connectToDevice(800));
    // Not an error but a wait: the link is up, as the log shows below, and the controller stays in
    // this state until the services are resolved.
    QCOMPARE(client.controller()->state(), QLowEnergyController::ConnectingState);
    QVERIFY(m_stack.waitForLog(QStringLiteral("connected"), {{"device", unresolved}}, 0));
    QVERIFY(!m_stack.waitForLog(QStringLiteral("services-resolved"), {{"device", unresolved}}, 0));
}

// Qt reads readable values and descriptors during full discovery; only when
// the last of those reads fails does the service never finish.
void Connection::detailDiscovery_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QLowEnergyService::ServiceState>("state");

    // The configuration descriptor is read last, so its failure leaves the service discovering.
    // The failed value read is followed by another read, and discovery completes.
    QTest::newRow("configuration read fails")
        << badConfigurationRead << QLowEnergyService::RemoteServiceDiscovering;
    QTest::newRow("value read fails") << badValueRead << QLowEnergyService::RemoteServiceDiscovered;
}

void Connection::detailDiscovery()
{
    QFETCH(QString, address);
    QFETCH(QLowEnergyService::ServiceState, state);

    UartClient client(device(address));
    QVERIFY(client.connectToDevice());
    std::unique_ptr<QLowEnergyService> service(
        client.controller()->createServiceObject(uartService));
    QVERIFY(service);
    service->discoverDetails();
    (void)QTest::qWaitFor(
        [&] { return service->state() == QLowEnergyService::RemoteServiceDiscovered; }, 1000);
    // The result of the wait is dropped on purpose: in one row the state is expected never to
    // come, and the wait runs its full second.
    QCOMPARE(service->state(), state);
    // In neither row does the service report an error, so a client needs a timeout of its own to
    // notice the first one.
    QCOMPARE(service->error(), QLowEnergyService::NoError);
}

// The block ends the first client before the second one connects to the same device.
void Connection::resetAcknowledgesThenReboots()
{
    {
        UartClient client(device(resettable));
        QVERIFY(client.connectToDevice());
        QVERIFY(client.openUart());
        // The text in value_or makes a missing reply readable in the failure message.
        QCOMPARE(client.request("get 27").value_or("(no reply)"), QByteArray("0 80"));
        // The acknowledgement must arrive while the link is still up, before the reboot ends it.
        QCOMPARE(client.request("reset").value_or("(no reply)"), QByteArray("0"));
        QVERIFY(client.waitForDisconnect());
    }
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"),
                               {{"device", resettable}, {"reason", "reboot"}}, 0));
    // The scenario set 80 and 0, so 50 and 1 can only come from the reset. -1 would mean that the
    // setting could not be read.
    QCOMPARE(m_stack.setting(resettable, 27).value_or(-1), 50);
    QCOMPARE(m_stack.setting(resettable, 31).value_or(-1), 1);

    UartClient again(device(resettable));
    QVERIFY(again.connectToDevice());
    // The device came back only once its reboot (300 ms by default) was over.
    const QJsonObject dropped =
        m_stack.events(QStringLiteral("link-dropped"), {{"device", resettable}}).constLast();
    // The device has connected twice by now, and the last entry is the one after the reboot. The
    // list cannot be empty, since connectToDevice() has just succeeded.
    const QJsonObject reconnected =
        m_stack.events(QStringLiteral("connected"), {{"device", resettable}}).constLast();
    // Log times are in milliseconds: a link dropped at 1200 may not be back before 1500.
    QVERIFY(reconnected.value("t").toInteger() >= dropped.value("t").toInteger() + 300);
    QVERIFY(again.openUart());
    QCOMPARE(again.request("get 27").value_or("(no reply)"), QByteArray("0 50"));
}

void Connection::linkDropsAfterGivenTime()
{
    UartClient client(device(shortLived));
    QElapsedTimer clock;
    // Started before connecting, so the elapsed time includes the connection phase and can be
    // checked against a lower limit only.
    clock.start();
    QVERIFY(client.connectToDevice());
    QVERIFY(client.waitForDisconnect());
    QVERIFY(clock.elapsed() >= 300);
}

// The client gives up waiting while services are still being resolved. When
// they resolve before the slow disconnect is through, the unchanged Qt
// controller goes from closing back to connected and reports connected(),
// then disconnected() once Disconnect returns; otherwise it reports neither.
void Connection::disconnectWhileResolving_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("latencyMs");
    QTest::addColumn<QStringList>("trace");

    // The part that all three rows share: the attempt begins, and the client closes it.
    const QStringList closing{"state ConnectingState", "state ClosingState"};
    QTest::newRow("resolved during the disconnect")
        << slowToLeave << 600
        << closing + QStringList{"state ConnectedState", "connected", "state UnconnectedState",
                                 "disconnected"};
    QTest::newRow("disconnected before resolving")
        << quickToLeave << 100 << closing + QStringList{"state UnconnectedState"};
    QTest::newRow("disconnected at once")
        << leavingAtOnce << 0 << closing + QStringList{"state UnconnectedState"};
}

void Connection::disconnectWhileResolving()
{
    QFETCH(QString, address);
    QFETCH(int, latencyMs);
    QFETCH(QStringList, trace);

    UartClient client(device(address));
    // 150 ms is well short of the 400 ms that resolving takes. The two log checks below confirm
    // that the link is up and its services are not resolved yet.
    QVERIFY(!client.connectToDevice(150));
    QVERIFY(m_stack.waitForLog(QStringLiteral("connected"), {{"device", address}}, 0));
    QVERIFY(!m_stack.waitForLog(QStringLiteral("services-resolved"), {{"device", address}}, 0));
    client.controller()->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(client.controller()->state(), QLowEnergyController::UnconnectedState,
                              3000);
    // bluetoothd answers Disconnect before it announces Connected=false, but Qt
    // attaches its reply watcher only after sending the call: when the answer
    // comes at once and the client thread stalls until both have arrived, the
    // change is handled first and Qt adds a ConnectionError for the attempt it
    // was abandoning anyway. With a slower disconnect the order must hold.
    QStringList seen = client.trace();
    if (latencyMs == 0)
        seen.removeAll(QStringLiteral("controller error ConnectionError"));
    // Joined into one string, so a failure shows both complete sequences and not just the first
    // difference.
    QCOMPARE(seen.join(QLatin1String(" | ")), trace.join(QLatin1String(" | ")));

    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"),
                               {{"device", address}, {"reason", "local"}}, 0));
    // Expects a matching entry, because constLast() must not be called on an empty list. The wait
    // above ensures one for "link-dropped".
    const auto timeOf = [&](const char *event) {
        return m_stack.events(QLatin1String(event), {{"device", address}})
            .constLast()
            .value("t")
            .toInteger();
    };
    // With a latency of 600, a Disconnect logged at 1000 allows the link to drop at 1600 at the
    // earliest.
    QVERIFY(timeOf("link-dropped") >= timeOf("disconnect") + latencyMs);
    // The list is searched for the whole entry "connected", which "state ConnectedState" does not
    // match. It is true for the first row alone, the one where the services resolve in time.
    const bool resolved = trace.contains("connected");
    QCOMPARE(m_stack.events(QStringLiteral("services-resolved"), {{"device", address}}).size(),
             resolved ? 1 : 0);
}

QTEST_GUILESS_MAIN(Connection)
#include "tst_connection.moc"
