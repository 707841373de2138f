// Several units in one room, as bluetoothd shows them: units that leave, a
// unit the system holds and brings back, a daemon that starts late. Each
// case needs a world of its own, so each runs as a process of its own.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {
// Checks how several emulated Bluetooth units look to this process through Qt. Every case hands a
// Scenario to startWith and only then creates discovery runs, clients or a local device, so that
// these meet the emulated stack. It then moves units or drops links through m_stack and compares
// what Qt sees with the stack's event log, whose entries also serve as points to wait for.
const QString first = QStringLiteral("F4:12:FA:6C:3B:01");
const QString second = QStringLiteral("C0:FF:EE:00:00:02");
} // namespace

class Room : public QObject
{
    Q_OBJECT

private slots:
    void unitThatLeftIsForgottenAfterTheTimeout();
    void unitOutOfRangeDropsItsLinkAndDoesNotConnect();
    void heldUnitHasNoSignalStrength();
    void systemBringsHeldLinkBackAfterADrop();
    void clientDisconnectEndsHeldLinkForGood();
    void serviceStartsLate();

private:
    bool startWith(const Scenario &scenario);

    // Qt Test runs the slots on one object, so this stack is not renewed between them; in a shared
    // process, state left by one case would reach the next.
    EmulatedStack m_stack;
};

bool Room::startWith(const Scenario &scenario)
{
    // useInThisProcess runs only after a successful start. The slots wrap the result in QVERIFY,
    // as a QVERIFY in here would leave just this helper and let the case run on.
    if (!m_stack.start(scenario) || !m_stack.useInThisProcess()) {
        qWarning("%s", qPrintable(m_stack.errorString()));
        return false;
    }
    return true;
}

// bluetoothd keeps reporting a unit it no longer hears until its temporary
// timeout, then drops its object.
void Room::unitThatLeftIsForgottenAfterTheTimeout()
{
    // rssi and leaveAfter apply to the unit added last, here the second. It leaves at 600, after
    // the first run of 300, and the timeout of 800 then leaves room for a run of 200 that still
    // finds it.
    QVERIFY(startWith(Scenario()
                          .adapter({{"temporaryTimeoutMs", 800}})
                          .vuno(first)
                          .vuno(second)
                          .rssi(-80)
                          .leaveAfter(600)));
    const DiscoveryRun both = DiscoveryRun::run(300);
    QVERIFY(both.find(first));
    QCOMPARE(int(both.find(second)->info.rssi()), -80);

    QVERIFY(m_stack.waitForLog(QStringLiteral("in-range"), {{"device", second}, {"inRange", false}}));
    QVERIFY(DiscoveryRun::run(200).find(second)); // still cached
    QVERIFY(m_stack.waitForLog(QStringLiteral("device-forgotten"), {{"device", second}}, 3000));
    const DiscoveryRun after = DiscoveryRun::run(300);
    QVERIFY(after.find(first));
    QVERIFY(!after.find(second));

    QVERIFY2(m_stack.setInRange(second, true), qPrintable(m_stack.errorString()));
    QVERIFY(DiscoveryRun::run(300).find(second));
}

void Room::unitOutOfRangeDropsItsLinkAndDoesNotConnect()
{
    QVERIFY(startWith(Scenario().vuno(first)));
    const auto found = DiscoveryRun::run(300).find(first);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());

    QVERIFY2(m_stack.setInRange(first, false), qPrintable(m_stack.errorString()));
    QVERIFY(client.waitForDisconnect());
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "out-of-range"}}, 0));
    // A unit already out of range cannot leave again: the call reports failure.
    QVERIFY(!m_stack.setInRange(first, false));
    UartClient again(found->info);
    QVERIFY(!again.connectToDevice(2000));
    QVERIFY(m_stack.waitForLog(QStringLiteral("connect-failed"), {{"device", first}}, 0));

    QVERIFY2(m_stack.setInRange(first, true), qPrintable(m_stack.errorString()));
    UartClient back(found->info);
    QVERIFY(back.connectToDevice());
}

// A connected unit does not advertise: no signal strength, and Qt's local
// device lists its link.
void Room::heldUnitHasNoSignalStrength()
{
    QVERIFY(startWith(Scenario().vuno(first).heldBySystem().vuno(second).rssi(-45)));
    const DiscoveryRun discovery = DiscoveryRun::run(300);
    QCOMPARE(int(discovery.find(first)->info.rssi()), 0);
    // The advertising unit is the counterpart: its -45 gets through, so the 0 above belongs to the
    // held link.
    QCOMPARE(int(discovery.find(second)->info.rssi()), -45);
    QCOMPARE(QBluetoothLocalDevice().connectedDevices(), {QBluetoothAddress(first)});
}

void Room::systemBringsHeldLinkBackAfterADrop()
{
    QVERIFY(startWith(
        Scenario().vuno(first).connection({{"heldBySystem", true}, {"systemReconnectMs", 400}})));
    QBluetoothLocalDevice local;
    // Both spies must listen before the link drops, or a signal could be missed.
    QSignalSpy connected(&local, &QBluetoothLocalDevice::deviceConnected);
    QSignalSpy disconnected(&local, &QBluetoothLocalDevice::deviceDisconnected);

    QVERIFY2(m_stack.dropLink(first), qPrintable(m_stack.errorString()));
    QTRY_COMPARE(disconnected.size(), 1);
    QTRY_COMPARE(connected.size(), 1);
    // One entry is for the link held from the start, the other for its return after the drop.
    // There is no connect entry, since nothing in this process asked for a connection.
    QCOMPARE(m_stack.events(QStringLiteral("connected"), {{"heldBy", "system"}}).size(), 2);
    QCOMPARE(m_stack.events(QStringLiteral("connect")).size(), 0);
}

// Device1.Disconnect ends the whole link; the system does not undo that.
void Room::clientDisconnectEndsHeldLinkForGood()
{
    QVERIFY(startWith(
        Scenario().vuno(first).connection({{"heldBySystem", true}, {"systemReconnectMs", 200}})));
    const auto found = DiscoveryRun::run(200).find(first);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    client.controller()->disconnectFromDevice();
    QVERIFY(client.waitForDisconnect());
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "local"}}, 0));
    // Three times the 200 ms reconnect delay, so a restored link would show up by now. The single
    // connected entry is the system's own; the client used that link without adding another.
    QTest::qWait(600);
    QCOMPARE(m_stack.events(QStringLiteral("connected")).size(), 1);
}

void Room::serviceStartsLate()
{
    QVERIFY(startWith(Scenario().serviceStartAfter(800).vuno(first)));
    QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface();
    QVERIFY(!bus->isServiceRegistered(QStringLiteral("org.bluez")));
    // The run of 200 is over before the service appears at 800, so discovery finds no daemon and
    // must report an error.
    QCOMPARE(DiscoveryRun::run(200).error, QBluetoothDeviceDiscoveryAgent::InputOutputError);

    QVERIFY(m_stack.waitForLog(QStringLiteral("service-started")));
    QTRY_VERIFY(bus->isServiceRegistered(QStringLiteral("org.bluez")));
    QVERIFY(DiscoveryRun::run(300).find(first));
}

QTEST_GUILESS_MAIN(Room)
#include "tst_room.moc"
