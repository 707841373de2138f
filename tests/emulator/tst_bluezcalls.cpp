// The emulator's D-Bus answers where Qt Bluetooth hides them: error names of
// refused calls, per-client sessions and the order of signals.

#include "emulatedstack.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {
// Object paths as the emulator publishes them: the address with underscores for colons, then
// service, characteristic and descriptor. They must agree with the addresses given to the scenario
// in initTestCase(), or the calls reach no object.
const QString device = QStringLiteral("/org/bluez/hci0/dev_F4_12_FA_6C_41_01");
const QString plainWrite = device + QStringLiteral("/service000d/char000e");
const QString notifyDescriptor = device + QStringLiteral("/service000d/char0010/desc0012");
const QString strictDevice = QStringLiteral("/org/bluez/hci0/dev_F4_12_FA_6C_41_02");
const QString strictWrite = strictDevice + QStringLiteral("/service000d/char000e");
const QString slowDevice = QStringLiteral("/org/bluez/hci0/dev_F4_12_FA_6C_41_03");
// Kept as an address as well as a path, because the log and the scenario name a device by address
// while bus calls need its path.
const QString heldAddress = QStringLiteral("F4:12:FA:6C:41:04");
const QString heldDevice = QStringLiteral("/org/bluez/hci0/dev_F4_12_FA_6C_41_04");
// Links with connection events, held up by the system: 7.5, 30 and 50 ms apart.
const QStringList pacedAddresses = {QStringLiteral("F4:12:FA:6C:41:05"),
                                    QStringLiteral("F4:12:FA:6C:41:06"),
                                    QStringLiteral("F4:12:FA:6C:41:07")};
// Matched to pacedAddresses by index, so the two lists must keep the same length and order.
const QList<double> pacedIntervals = {7.5, 30, 50};

// Replaces the colons in a copy, as replace() changes the string it is called on.
// F4:12:FA:6C:41:05 becomes /org/bluez/hci0/dev_F4_12_FA_6C_41_05.
QString pathOf(const QString &address)
{
    return QStringLiteral("/org/bluez/hci0/dev_") + QString(address).replace(':', '_');
}

// A bus client of its own; it leaves the bus when the object goes.
class Client
{
public:
    // The random name makes connectToBus() open a new connection; a name already in use would
    // return the existing one, and two clients would then be one to the emulator. m_bus is built
    // from m_name, so m_name has to stay declared first.
    explicit Client(const QString &address)
        : m_name(QUuid::createUuid().toString(QUuid::Id128)),
          m_bus(QDBusConnection::connectToBus(address, m_name))
    {
    }
    // Qt keeps a named connection open until it is disconnected by name and the last
    // QDBusConnection referring to it is gone. m_bus goes right after this body, and that is when
    // the client leaves the bus, which discoveryBelongsToItsClient() depends on.
    ~Client() { QDBusConnection::disconnectFromBus(m_name); }

    // Blocks without running the event loop, so recordChange() does not run during the call; a
    // test has to spin the loop afterwards to see the signals. After 5 seconds without an answer
    // the result is an error message, which the callers' type checks catch.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {})
    {
        return m_bus.call(message(path, interface, method, arguments), QDBus::Block, 5000);
    }
    // For calls that must overlap with others, or whose reply is to be placed among the signals:
    // the event loop goes on running while the reply is pending.
    QDBusPendingCall asyncCall(const QString &path, const QString &interface, const QString &method,
                               const QVariantList &arguments = {})
    {
        return m_bus.asyncCall(message(path, interface, method, arguments), 5000);
    }
    // Get wraps its result in a D-Bus variant, hence the two steps of unwrapping. An error reply
    // carries no such variant and yields an invalid QVariant, so a comparison with an expected
    // value fails instead of passing by chance.
    QVariant property(const QString &path, const QString &interface, const QString &name)
    {
        const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusConnection &bus() { return m_bus; }

private:
    static QDBusMessage message(const QString &path, const QString &interface,
                                const QString &method, const QVariantList &arguments)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), path, interface, method);
        message.setArguments(arguments);
        return message;
    }

    QString m_name;
    QDBusConnection m_bus;
};

// The options map that WriteValue takes as its second argument; options("request") gives {"type":
// "request"}.
QVariant options(const QString &type)
{
    return QVariant::fromValue(QVariantMap{{QStringLiteral("type"), type}});
}
} // namespace

// One emulated stack serves the whole class, and Qt Test runs the private slots in the order they
// are declared. Some cases start from the link state the one before left behind, so moving,
// removing or running one alone can break the next.
class BluezCalls : public QObject
{
    Q_OBJECT

public slots:
    // Public, since Qt Test takes private slots for test functions. It keeps the changed values
    // alone, one list entry per signal, so the size of m_changes counts signals and not
    // properties.
    void recordChange(const QString &, const QVariantMap &changed, const QStringList &)
    {
        m_changes.append(changed);
    }

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void answersNeedNotificationsOn();
    void discoveryBelongsToItsClient();
    void disconnectTurnsBothFlagsOffInOneSignal();
    void connectAnnouncesTheLinkBeforeReturning();
    void slowDisconnectFailsTheHeldWriteLast();
    void systemHeldLinkEndsForEveryoneOnDisconnect();
    void updatedFirmwareTakesOverOnceTheLinkIsDown();
    void writeRequestsTakeTurnsAtConnectionEvents_data();
    void writeRequestsTakeTurnsAtConnectionEvents();
    void notificationsLeaveAtConnectionEvents();

private:
    // From now on m_changes holds the property changes of `path`.
    bool recordChanges(Client &client, const QString &path);

    // Started once in initTestCase(). Its log grows over the whole run, so a search in it can also
    // match lines left by earlier cases.
    EmulatedStack m_stack;
    QList<QVariantMap> m_changes;
};

// Empties the list first, so counts start at zero with each subscription. The subscription belongs
// to the client's own connection and ends with it; that keeps a later case from recording the same
// signal twice. The client must therefore live as long as changes are expected.
bool BluezCalls::recordChanges(Client &client, const QString &path)
{
    m_changes.clear();
    return client.bus().connect(QStringLiteral("org.bluez"), path,
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), this,
                                SLOT(recordChange(QString, QVariantMap, QStringList)));
}

// Modifiers such as known() or connection() apply to the device added last. The devices differ by
// purpose: a plain one, one that refuses write requests, one that is slow to disconnect and leaves
// "get 27" unacknowledged, one whose link the system holds, and the paced ones.
void BluezCalls::initTestCase()
{
    const Scenario scenario = Scenario()
                                  .vuno(QStringLiteral("F4:12:FA:6C:41:01"))
                                  .known()
                                  .vuno(QStringLiteral("F4:12:FA:6C:41:02"))
                                  .known()
                                  .withoutWriteFlag()
                                  .vuno(QStringLiteral("F4:12:FA:6C:41:03"))
                                  .known()
                                  .connection({{"disconnectLatencyMs", 300}})
                                  .commandFault("get 27", {{"ackDelayMs", -1}})
                                  .vuno(heldAddress)
                                  .connection({{"heldBySystem", true}});
    // A copy, because the base scenario is const. The builder calls change the object in place, so
    // the loop can drop what they return.
    Scenario paced = scenario;
    for (int i = 0; i < pacedAddresses.size(); ++i)
        paced.vuno(pacedAddresses[i])
            .connection({{"heldBySystem", true}})
            .linkInterval(pacedIntervals[i]);
    QVERIFY2(m_stack.start(paced), qPrintable(m_stack.errorString()));
    Client client(m_stack.busAddress());
    // These three links are opened here and outlive this client, as later cases use them through
    // clients of their own. The held and the paced devices need no Connect, since the system has
    // them up from the start.
    for (const QString &path : {device, strictDevice, slowDevice}) {
        QCOMPARE(client.call(path, "org.bluez.Device1", "Connect").type(),
                 QDBusMessage::ReplyMessage);
    }
    // Connect replies before the services are resolved, as
    // connectAnnouncesTheLinkBeforeReturning() shows, so the device connected last is waited for
    // before a case touches its characteristics.
    QVERIFY(
        m_stack.waitForLog(QStringLiteral("services-resolved"), {{"device", "F4:12:FA:6C:41:03"}}));
}

// A row is one call and the error name it must be refused with. Refused calls leave nothing
// behind, so rows can be added or reordered freely.
void BluezCalls::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");

    const QString adapter = QStringLiteral("/org/bluez/hci0");
    const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
    const QString gatt = QStringLiteral("org.bluez.GattCharacteristic1");
    // Refused because the calling client has no discovery session; refusals() makes a new client
    // for every row.
    QTest::newRow("stop without start") << adapter << adapterInterface << "StopDiscovery"
                                        << QVariantList{} << "org.bluez.Error.Failed";
    QTest::newRow("bad transport")
        << adapter << adapterInterface << "SetDiscoveryFilter"
        << QVariantList{QVariant::fromValue(QVariantMap{{"Transport", "radio"}})}
        << "org.bluez.Error.InvalidArguments";
    // The argument has to be a QDBusObjectPath: a plain string would go out with another D-Bus
    // type and fail on the signature instead of on the unknown device.
    QTest::newRow("remove unknown device")
        << adapter << adapterInterface << "RemoveDevice"
        << QVariantList{QVariant::fromValue(QDBusObjectPath(adapter + "/dev_00_00_00_00_00_00"))}
        << "org.bluez.Error.DoesNotExist";
    // The same request is accepted on the plain device, so the refusal comes from the missing
    // write flag and not from the text or the write type.
    QTest::newRow("request without write flag")
        << strictWrite << gatt << "WriteValue"
        << QVariantList{QByteArray("get 27"), options("request")} << "org.bluez.Error.NotPermitted";
    QTest::newRow("unknown write type")
        << plainWrite << gatt << "WriteValue" << QVariantList{QByteArray("get 27"), options("bulk")}
        << "org.bluez.Error.NotSupported";
    QTest::newRow("notify on write characteristic")
        << plainWrite << gatt << "StartNotify" << QVariantList{} << "org.bluez.Error.NotSupported";
    // The same characteristic as in the row before, but another error: starting is unsupported
    // here, while stopping fails for want of a session.
    QTest::newRow("stop notify without session")
        << plainWrite << gatt << "StopNotify" << QVariantList{} << "org.bluez.Error.Failed";
    QTest::newRow("read of write-only value")
        << plainWrite << gatt << "ReadValue" << QVariantList{QVariant::fromValue(QVariantMap())}
        << "org.bluez.Error.NotPermitted";
    // Clients turn notifications on with StartNotify; writing the descriptor themselves is
    // refused.
    QTest::newRow("configuration written directly")
        << notifyDescriptor << "org.bluez.GattDescriptor1"
        << "WriteValue"
        << QVariantList{QByteArray::fromHex("0100"), QVariant::fromValue(QVariantMap())}
        << "org.bluez.Error.NotPermitted";
    // Connect exists but takes no arguments. D-Bus tells methods apart by signature too, so the
    // extra integer makes it an unknown method.
    QTest::newRow("wrong signature")
        << device << "org.bluez.Device1"
        << "Connect" << QVariantList{42} << "org.freedesktop.DBus.Error.UnknownMethod";
    // The missing object is reported before the method is looked at, so the invented method name
    // does not show in the error.
    QTest::newRow("unknown object")
        << device + "/service0fff"
        << "org.bluez.GattService1"
        << "Anything" << QVariantList{} << "org.freedesktop.DBus.Error.UnknownObject";
}

void BluezCalls::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    // A new client per row, so that no row inherits a discovery or notification session from
    // another.
    Client client(m_stack.busAddress());
    const QDBusMessage reply = client.call(path, interface, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), error);
}

// Sends the same command twice, before and after StartNotify. The device answers both times, but
// the first answer reaches nobody.
void BluezCalls::answersNeedNotificationsOn()
{
    const QString notify = device + QStringLiteral("/service000d/char0010");
    const QJsonObject answer{{"device", "F4:12:FA:6C:41:01"}, {"text", "0 50"}};
    Client client(m_stack.busAddress());
    const QVariantList write{QByteArray("get 28"), options("command")};
    QCOMPARE(client.call(plainWrite, "org.bluez.GattCharacteristic1", "WriteValue", write).type(),
             QDBusMessage::ReplyMessage);
    // The two answers have the same device and text, so the "delivered" field is what tells their
    // log lines apart. Without it the second wait could be met by the first answer.
    QJsonObject lost = answer;
    lost.insert("delivered", false);
    QVERIFY(m_stack.waitForLog(QStringLiteral("notify"), lost));

    QCOMPARE(client.call(notify, "org.bluez.GattCharacteristic1", "StartNotify").type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(client.property(notify, "org.bluez.GattCharacteristic1", "Notifying"), QVariant(true));
    QCOMPARE(client.call(plainWrite, "org.bluez.GattCharacteristic1", "WriteValue", write).type(),
             QDBusMessage::ReplyMessage);
    QJsonObject delivered = answer;
    delivered.insert("delivered", true);
    QVERIFY(m_stack.waitForLog(QStringLiteral("notify"), delivered));
    // Read after the log shows the delivery, so the property already holds the answer's bytes.
    QCOMPARE(client.property(notify, "org.bluez.GattCharacteristic1", "Value"),
             QVariant(QByteArray("0 50")));
}

void BluezCalls::discoveryBelongsToItsClient()
{
    const QString adapter = QStringLiteral("/org/bluez/hci0");
    // Lives outside the inner block, because it must still be on the bus to read Discovering after
    // the other two have left. It never starts a discovery, so it does not keep one alive.
    Client observer(m_stack.busAddress());
    {
        Client first(m_stack.busAddress());
        Client second(m_stack.busAddress());
        QCOMPARE(first.call(adapter, "org.bluez.Adapter1", "StartDiscovery").type(),
                 QDBusMessage::ReplyMessage);
        // A second start from the same client is refused, while the other client's start below
        // succeeds: sessions are counted per client.
        QCOMPARE(first.call(adapter, "org.bluez.Adapter1", "StartDiscovery").errorName(),
                 QStringLiteral("org.bluez.Error.InProgress"));
        QCOMPARE(second.call(adapter, "org.bluez.Adapter1", "StartDiscovery").type(),
                 QDBusMessage::ReplyMessage);
        // Ends the second client's session alone; the first one's still keeps Discovering true.
        QCOMPARE(second.call(adapter, "org.bluez.Adapter1", "StopDiscovery").type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(observer.property(adapter, "org.bluez.Adapter1", "Discovering"), QVariant(true));
    }
    // The first client left the bus without stopping.
    QTRY_COMPARE_WITH_TIMEOUT(observer.property(adapter, "org.bluez.Adapter1", "Discovering"),
                              QVariant(false), 3000);
}

// Leaves the plain device disconnected, which the next case needs as its starting point.
void BluezCalls::disconnectTurnsBothFlagsOffInOneSignal()
{
    Client client(m_stack.busAddress());
    QVERIFY(recordChanges(client, device));
    QCOMPARE(client.call(device, "org.bluez.Device1", "Disconnect").type(),
             QDBusMessage::ReplyMessage);
    // Disconnect was a blocking call, so its signal is handled here, once the event loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(m_changes.size(), 1, 3000);
    // The whole map is compared: had the flags gone off in two signals, the first map would hold
    // one key and not two.
    QCOMPARE(m_changes.first(), (QVariantMap{{"Connected", false}, {"ServicesResolved", false}}));
    QCOMPARE(client.call(device, "org.bluez.Device1", "Disconnect").errorName(),
             QStringLiteral("org.bluez.Error.NotConnected"));
}

// Runs after the device was disconnected above.
void BluezCalls::connectAnnouncesTheLinkBeforeReturning()
{
    Client client(m_stack.busAddress());
    QVERIFY(recordChanges(client, device));
    // Asynchronous, so that signals are handled while the reply is pending. With a blocking call
    // none would have been counted by the time it returned, whatever order they were sent in.
    QDBusPendingCallWatcher watcher(client.asyncCall(device, "org.bluez.Device1", "Connect"));
    // -1 means no reply yet; 0 would be a real count, that of a reply overtaking the signal.
    qsizetype changesAtReply = -1;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [&] { changesAtReply = m_changes.size(); });
    QTRY_VERIFY_WITH_TIMEOUT(changesAtReply >= 0, 5000);
    QVERIFY(!watcher.isError());
    // Exactly one: Connected was announced before the reply, ServicesResolved not yet. It follows
    // as the second change below. The device stays connected for the unpaced row of
    // writeRequestsTakeTurnsAtConnectionEvents().
    QCOMPARE(changesAtReply, 1);
    QCOMPARE(m_changes.first(), (QVariantMap{{"Connected", true}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_changes.size(), 2, 3000);
    QCOMPARE(m_changes.last().value("ServicesResolved"), QVariant(true));
}

// Disconnect returns once the link is down, before Connected turns false;
// a write the device never acknowledged fails after that.
void BluezCalls::slowDisconnectFailsTheHeldWriteLast()
{
    Client client(m_stack.busAddress());
    QVERIFY(recordChanges(client, slowDevice));
    // The scenario never acknowledges "get 27" on this device, so the call stays open until the
    // link goes down.
    QDBusPendingCallWatcher write(client.asyncCall(
        slowDevice + QStringLiteral("/service000d/char000e"), "org.bluez.GattCharacteristic1",
        "WriteValue", {QByteArray("get 27"), options("request")}));
    // Makes sure the write has reached the device before Disconnect is sent; otherwise there might
    // be no held write to fail.
    QVERIFY(m_stack.waitForLog(QStringLiteral("write"), {{"text", "get 27"}}));
    QElapsedTimer clock;
    clock.start();
    QDBusPendingCallWatcher disconnect(
        client.asyncCall(slowDevice, "org.bluez.Device1", "Disconnect"));
    // Each holds the number of signals handled when its reply came, -1 until then. The expected
    // order is Disconnect's reply (0 changes), the signal, then the write's error (1 change).
    qsizetype changesAtDisconnect = -1;
    qsizetype changesAtWrite = -1;
    QObject::connect(&disconnect, &QDBusPendingCallWatcher::finished,
                     [&] { changesAtDisconnect = m_changes.size(); });
    QObject::connect(&write, &QDBusPendingCallWatcher::finished,
                     [&] { changesAtWrite = m_changes.size(); });

    // The write is the last to finish, so waiting for it covers the disconnection as well.
    QTRY_VERIFY_WITH_TIMEOUT(changesAtWrite >= 0, 3000);
    // The 300 ms are the disconnectLatencyMs given to this device in initTestCase().
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(disconnect.isFinished() && !disconnect.isError());
    QCOMPARE(changesAtDisconnect, 0);
    QCOMPARE(changesAtWrite, 1);
    QCOMPARE(m_changes.first(), (QVariantMap{{"Connected", false}, {"ServicesResolved", false}}));
    QCOMPARE(write.error().name(), QStringLiteral("org.bluez.Error.Failed"));
    QCOMPARE(write.error().message(), QStringLiteral("Operation failed"));
}

// The system's own link is up from the start, with nobody's Connect; a
// Disconnect from any client ends it, as bluetoothd ends the whole link.
void BluezCalls::systemHeldLinkEndsForEveryoneOnDisconnect()
{
    Client client(m_stack.busAddress());
    QCOMPARE(client.property(heldDevice, "org.bluez.Device1", "Connected"), QVariant(true));
    QCOMPARE(client.property(heldDevice, "org.bluez.Device1", "ServicesResolved"), QVariant(true));
    // In the log "connect" is a client's call and "connected" the link coming up. A link the
    // system holds has the second without the first.
    QCOMPARE(m_stack.events("connect", {{"device", heldAddress}}).size(), 0);
    QCOMPARE(m_stack.events("connected", {{"device", heldAddress}, {"heldBy", "system"}}).size(),
             1);
    // A client that never called Connect can still write, because the link is shared and not owned
    // by a client.
    QCOMPARE(client
                 .call(heldDevice + "/service000d/char000e", "org.bluez.GattCharacteristic1",
                       "WriteValue", {QByteArray("get 27"), options("request")})
                 .type(),
             QDBusMessage::ReplyMessage);

    QCOMPARE(client.call(heldDevice, "org.bluez.Device1", "Disconnect").type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(client.property(heldDevice, "org.bluez.Device1", "Connected"), QVariant(false));
    const QList<QJsonObject> calls = m_stack.events("disconnect", {{"device", heldAddress}});
    QCOMPARE(calls.size(), 1);
    // The log names the caller by its unique bus name, which is what baseService() returns for
    // this connection.
    QCOMPARE(calls.first().value("client").toString(), client.bus().baseService());
    QCOMPARE(m_stack.events("link-dropped", {{"device", heldAddress}, {"reason", "local"}}).size(),
             1);
}

// Starts from the held device as the case before left it, disconnected. An update sent while the
// link is up must wait: the old attributes stay in force until the link has ended.
void BluezCalls::updatedFirmwareTakesOverOnceTheLinkIsDown()
{
    Client client(m_stack.busAddress());
    QCOMPARE(client.call(heldDevice, "org.bluez.Device1", "Connect").type(),
             QDBusMessage::ReplyMessage);
    QVERIFY(m_stack.waitForLog("services-resolved", {{"device", heldAddress}}));
    // Goes to the emulator's own control service on the same bus. Client::call() cannot be used,
    // since it addresses org.bluez.
    QDBusMessage update = QDBusMessage::createMethodCall("org.vuno.Emulator", "/org/vuno/Emulator",
                                                         "org.vuno.Emulator1", "UpdateDevice");
    update.setArguments({R"({"address": "F4:12:FA:6C:41:04", "gatt": {"writeFlag": false}})"});
    QCOMPARE(client.bus().call(update, QDBus::Block, 5000).type(), QDBusMessage::ReplyMessage);

    const QString write = heldDevice + "/service000d/char000e";
    const QVariantList request{QByteArray("get 27"), options("request")};
    // The update has been accepted, yet a write request still succeeds and no "device-updated" is
    // logged, so the running link keeps its old properties.
    QCOMPARE(client.call(write, "org.bluez.GattCharacteristic1", "WriteValue", request).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(m_stack.events("device-updated", {{"device", heldAddress}}).size(), 0);

    QCOMPARE(client.call(heldDevice, "org.bluez.Device1", "Disconnect").type(),
             QDBusMessage::ReplyMessage);
    const auto resolved = [this] {
        return m_stack.events("services-resolved", {{"device", heldAddress}}).size();
    };
    // The log already holds "services-resolved" lines for this device, and a plain wait would be
    // met by one of those. One more than the count taken here can only come from the reconnection.
    const qsizetype resolvedBefore = resolved();
    QCOMPARE(client.call(heldDevice, "org.bluez.Device1", "Connect").type(),
             QDBusMessage::ReplyMessage);
    QVERIFY(m_stack.waitForLog("device-updated", {{"device", heldAddress}}));
    QTRY_COMPARE_WITH_TIMEOUT(resolved(), resolvedBefore + 1, 3000);
    // The same path and request that worked before the reconnection, now refused because the new
    // attributes lack the write flag.
    QCOMPARE(client.call(write, "org.bluez.GattCharacteristic1", "WriteValue", request).errorName(),
             QStringLiteral("org.bluez.Error.NotPermitted"));
}

// The first row uses the plain device, which was given no link interval; 0 stands for that in the
// test. The other rows are named after their interval, such as "7.5 ms".
void BluezCalls::writeRequestsTakeTurnsAtConnectionEvents_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("intervalMs");
    QTest::newRow("no events") << QStringLiteral("F4:12:FA:6C:41:01") << 0.0;
    for (int i = 0; i < pacedAddresses.size(); ++i)
        QTest::addRow("%g ms", pacedIntervals[i]) << pacedAddresses[i] << pacedIntervals[i];
}

// Four requests at once: ATT has room for one at a time, so the link answers
// at most one per connection event and the rest wait, their depth logged.
// Without events they are all answered at once, as before.
void BluezCalls::writeRequestsTakeTurnsAtConnectionEvents()
{
    QFETCH(QString, address);
    QFETCH(double, intervalMs);
    Client client(m_stack.busAddress());
    const QString write = pathOf(address) + QStringLiteral("/service000d/char000e");
    const QStringList commands = {"set 27 1", "set 27 2", "set 27 3", "set 27 4"};
    // The watchers are QObjects and cannot be copied, so the list holds shared pointers. They have
    // to outlive the loop, as a watcher destroyed early would never report its reply.
    QList<std::shared_ptr<QDBusPendingCallWatcher>> calls;
    QStringList finished;
    for (const QString &command : commands) {
        calls.append(std::make_shared<QDBusPendingCallWatcher>(
            client.asyncCall(write, "org.bluez.GattCharacteristic1", "WriteValue",
                             {command.toLatin1(), options("request")})));
        QObject::connect(calls.last().get(), &QDBusPendingCallWatcher::finished,
                         [&finished, command] { finished.append(command); });
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), commands.size(), 3000);
    // The replies must also come in the order the commands were sent.
    QCOMPARE(finished, commands);
    for (const auto &call : calls)
        QVERIFY2(!call->isError(), qPrintable(call->error().message()));

    const QJsonObject ofDevice{{"device", address}};
    // The depth counts the new write itself: the first to arrive logs 1, and the fourth, with
    // three still unanswered, logs 4.
    QList<int> depths;
    for (const QJsonObject &line : m_stack.events("write-queued", ofDevice))
        depths.append(line.value("queueDepth").toInt());
    // The link's side of each write, in the order logged.
    QStringList road;
    // The time from the first write going out to the last answer is compared with three intervals,
    // not four, to allow for a late first event. At 7.5 ms that is 22.5, cut to 22 ms.
    qint64 firstSent = -1, lastAnswered = -1;
    // The log covers every device and earlier cases, so lines are picked by address, command text
    // and event. The texts "set 27 1" to "set 27 4" appear in no other case, which keeps older
    // writes out.
    for (const QJsonObject &line : m_stack.log()) {
        const QString event = line.value("event").toString();
        const QString text = line.value("text").toString();
        if (line.value("device").toString() != address || !commands.contains(text) ||
            (event != "write" && event != "write-acknowledged"))
            continue;
        road.append(event + ' ' + text);
        if (event == "write" && firstSent < 0)
            firstSent = line.value("t").toInteger();
        // Overwritten at each acknowledgement, so the last one remains, whereas firstSent is set
        // once.
        if (event == "write-acknowledged")
            lastAnswered = line.value("t").toInteger();
    }
    if (intervalMs == 0) {
        QVERIFY(depths.isEmpty());
        // Each acknowledged as its call returned, all four on their way at once.
        QCOMPARE(road, QStringList({"write set 27 1", "write set 27 2", "write set 27 3",
                                    "write set 27 4"}));
        return;
    }
    QCOMPARE(depths, (QList<int>{1, 2, 3, 4}));
    // One on its way at a time: each goes out once the one before is answered.
    QStringList turns;
    // Builds the strict alternation: write 1, its acknowledgement, write 2 and so on. Two writes
    // in a row would mean two requests under way at once.
    for (const QString &command : commands)
        turns << "write " + command << "write-acknowledged " + command;
    QCOMPARE(road, turns);
    // Four answers at four events after the first went out; a busy machine
    // may handle that first event late, by up to an interval.
    QVERIFY2(lastAnswered - firstSent >= qint64(3 * intervalMs),
             qPrintable(QString::number(lastAnswered - firstSent)));
}

// A notification waits for the next connection event: the answer to a
// "get" and one sent through the control channel at some other moment both
// leave a whole number of intervals after the event that acknowledged the write.
void BluezCalls::notificationsLeaveAtConnectionEvents()
{
    const QString address = pacedAddresses[2];
    // Has to equal pacedIntervals[2], the interval of the device chosen above. The longest one
    // suits this check best: 8 ms of slack on either side still leaves most of 50 ms to fail in,
    // whereas at 7.5 ms everything would pass.
    const qint64 intervalMs = 50;
    // How late a busy machine may handle an event.
    const qint64 slackMs = 8;
    Client client(m_stack.busAddress());
    const QString service = pathOf(address) + QStringLiteral("/service000d");
    QCOMPARE(
        client.call(service + "/char0010", "org.bluez.GattCharacteristic1", "StartNotify").type(),
        QDBusMessage::ReplyMessage);
    QCOMPARE(client
                 .call(service + "/char000e", "org.bluez.GattCharacteristic1", "WriteValue",
                       {QByteArray("get 29"), options("request")})
                 .type(),
             QDBusMessage::ReplyMessage);
    QVERIFY(m_stack.waitForLog("notify", {{"device", address}, {"text", "0 0"}}));
    // Half an interval off the events.
    QTest::qWait(int(intervalMs / 2));
    // value_or(false) makes an empty result fail in the same way as a notification that was not
    // delivered.
    QCOMPARE(m_stack.notify(address, "0 x").value_or(false), true);
    QVERIFY(m_stack.waitForLog("notify", {{"device", address}, {"text", "0 x"}}));

    // The acknowledgement marks a connection event and serves as the zero point for both
    // notifications.
    const qint64 acknowledged =
        m_stack.events("write-acknowledged", {{"device", address}, {"text", "get 29"}})
            .last()
            .value("t")
            .toInteger();
    for (const char *text : {"0 0", "0 x"}) {
        const qint64 after = m_stack.events("notify", {{"device", address}, {"text", text}})
                                 .last()
                                 .value("t")
                                 .toInteger() -
                             acknowledged;
        // The distance from the event before. 103 ms after gives 3 and passes; 147 gives 47 and
        // passes too, as the acknowledgement itself may have been handled late; 125 gives 25,
        // between two events, and fails.
        const qint64 offGrid = after % intervalMs;
        // The check for after >= 0 is needed because % keeps the sign: -10 would give -10, which
        // is below the slack and would pass.
        QVERIFY2(after >= 0 && (offGrid <= slackMs || offGrid >= intervalMs - slackMs),
                 qPrintable(QStringLiteral("%1: %2 ms after").arg(text).arg(after)));
    }
}

// Runs the cases under a QCoreApplication, whose event loop the bus signals and pending replies
// need, without requiring a display.
QTEST_GUILESS_MAIN(BluezCalls)
#include "tst_bluezcalls.moc"
