// A plain Qt Bluetooth client talks to one emulated Vuno X over one link:
// discovery, connection, notifications, and the command exchange.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QTest>

namespace {
const QString address = QStringLiteral("F4:12:FA:6C:3B:01");
const QString uartWrite = QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e");
} // namespace

// The slots share one device and one link and run in the order declared. Settings changed by one
// are still changed in the next, and the slot that drops the link has to stay last.
class UartSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsTheDeviceAsLowEnergyVuno();
    void presentsItsServicesWithoutGenericAccess();
    void switchingNotificationsOnStartsThem();
    void exchange_data();
    void exchange();
    void setStoresTheValueInTheDevice();
    void deviceSideChangeIsReadBack();
    void unsolicitedNotificationReachesTheClient();
    void repliesFollowTheirWrites();
    void droppedLinkGivesDisconnected();

private:
    // Members are destroyed in reverse order, so the client goes before the stack it is connected
    // to.
    EmulatedStack m_stack;
    DiscoveryRun m_discovery;
    std::unique_ptr<UartClient> m_client;
};

// Builds the session that the other slots use. If a check fails here, Qt Test skips all of them,
// which is why they use the client and the discovery result without testing for null.
void UartSession::initTestCase()
{
    // These values are what later slots expect: 55 and 50 come back in exchange(), and the latency
    // of 20 is the least gap that repliesFollowTheirWrites() accepts.
    const Scenario scenario = Scenario()
                                  .vuno(address)
                                  .setting(27, 55)
                                  .setting(28, 50)
                                  .setting(29, 2)
                                  .setting(34, 2)
                                  .replyLatency(20);
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    // Has to come before discovery, which runs in this process and must find the emulated bus
    // rather than the machine's own.
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));
    m_discovery = DiscoveryRun::run(800);
    const auto found = m_discovery.find(address);
    QVERIFY(found);
    m_client = std::make_unique<UartClient>(found->info);
    QVERIFY(m_client->connectToDevice());
    QVERIFY(m_client->openUart());
}

void UartSession::reportsTheDeviceAsLowEnergyVuno()
{
    QCOMPARE(m_discovery.error, QBluetoothDeviceDiscoveryAgent::NoError);
    QVERIFY(m_discovery.finished);
    // Dereferenced directly because initTestCase() has already found this address.
    const QBluetoothDeviceInfo info = m_discovery.find(address)->info;
    QCOMPARE(info.name(), QStringLiteral("Vuno X"));
    QCOMPARE(info.coreConfigurations(), QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    QCOMPARE(info.rssi(), qint16(-60));
}

void UartSession::presentsItsServicesWithoutGenericAccess()
{
    const QList<QBluetoothUuid> services = m_client->controller()->services();
    // Together with the three lookups below, a size of 3 leaves no room for another service, and
    // so none for Generic Access.
    QCOMPARE(services.size(), 3);
    QVERIFY(
        services.contains(QBluetoothUuid(QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"))));
    QVERIFY(services.contains(QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::BatteryService)));
    QVERIFY(services.contains(QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::DeviceInformation)));
}

void UartSession::switchingNotificationsOnStartsThem()
{
    // openUart() has run once for the whole session, so a second entry would mean notifications
    // were switched on twice.
    QCOMPARE(m_stack.events(QStringLiteral("start-notify")).size(), 1);
    QCOMPARE(m_stack.events(QStringLiteral("start-notify"))
                 .first()
                 .value(QStringLiteral("characteristic"))
                 .toString(),
             QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e"));
    // Full detail discovery read the configuration descriptor before it was written.
    QVERIFY(m_stack.waitForLog(QStringLiteral("descriptor-read"), {{"hex", "0000"}}, 0));
}

// The rows run against the same device. The first digit of a reply is the status: 0 done, 1 not
// understood, 2 value out of range, 3 no such setting.
void UartSession::exchange_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("withResponse");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("get") << QByteArray("get 27") << true << QByteArray("0 55");
    // The reply still arrives as a notification; the write mode only decides whether the write
    // itself is acknowledged.
    QTest::newRow("get without response") << QByteArray("get 28") << false << QByteArray("0 50");
    QTest::newRow("set") << QByteArray("set 33 1") << true << QByteArray("0");
    QTest::newRow("set out of range") << QByteArray("set 34 4") << true << QByteArray("2");
    QTest::newRow("unknown id") << QByteArray("get 99") << true << QByteArray("3");
    QTest::newRow("set unknown id") << QByteArray("set 12 1") << true << QByteArray("3");
    QTest::newRow("malformed") << QByteArray("get") << true << QByteArray("1");
    // The newline counts as part of the command, so "get 27\n" is malformed although "get 27" is
    // answered.
    QTest::newRow("terminator is not ours") << QByteArray("get 27\n") << true << QByteArray("1");
}

void UartSession::exchange()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, withResponse);
    QFETCH(QByteArray, reply);
    const auto mode = withResponse ? QLowEnergyService::WriteWithResponse
                                   : QLowEnergyService::WriteWithoutResponse;
    // The placeholder turns a missing reply into an ordinary mismatch, so the failure message
    // shows what was expected.
    QCOMPARE(m_client->request(command, 3000, mode).value_or("(no reply)"), reply);
    // Looks at the same write from the device's side. The hex form shows bytes that are hard to
    // see in text, such as the 0a that ends the row with a newline.
    QVERIFY(m_stack.waitForLog(QStringLiteral("write"),
                               {{"text", QString::fromLatin1(command)},
                                {"type", withResponse ? "request" : "command"},
                                {"hex", QString::fromLatin1(command.toHex())}},
                               0));
}

void UartSession::setStoresTheValueInTheDevice()
{
    QCOMPARE(m_client->request("set 30 77").value_or("(no reply)"), QByteArray("0"));
    // Asks the stack directly, so a client that merely remembered its own value could not pass.
    QCOMPARE(m_stack.setting(address, 30).value_or(-1), 77);
    QCOMPARE(m_client->request("get 30").value_or("(no reply)"), QByteArray("0 77"));
}

void UartSession::deviceSideChangeIsReadBack()
{
    QVERIFY2(m_stack.setSetting(address, 29, 4), qPrintable(m_stack.errorString()));
    QCOMPARE(m_client->request("get 29").value_or("(no reply)"), QByteArray("0 4"));
    // 4 was accepted and 5 is refused: a change on the device side keeps to the same range as a
    // "set".
    QVERIFY(!m_stack.setSetting(address, 29, 5));
}

void UartSession::unsolicitedNotificationReachesTheClient()
{
    // An empty result and a false one both fail here. The text "0 x" matches no reply the other
    // slots expect, so an old reply cannot be mistaken for it.
    QCOMPARE(m_stack.notify(address, "0 x").value_or(false), true);
    QCOMPARE(m_client->nextNotification().value_or("(none)"), QByteArray("0 x"));
}

void UartSession::repliesFollowTheirWrites()
{
    QVERIFY(m_client->send("get 31"));
    // Waits for the answer before the log is read, since otherwise its entry might not be there
    // yet.
    QVERIFY(m_client->nextNotification());
    QJsonObject write;
    QJsonObject reply;
    // The log covers the whole session. Notifications before the "get 31" write are passed over,
    // and the first one after it is kept as the reply. If the write is not found, reply stays
    // empty and the comparison below fails.
    for (const QJsonObject &line : m_stack.log()) {
        if (line.value("event") == "write" && line.value("text") == "get 31")
            write = line;
        if (line.value("event") == "notify" && !write.isEmpty() && reply.isEmpty())
            reply = line;
    }
    QCOMPARE(reply.value("text").toString(), QStringLiteral("0 1"));
    QCOMPARE(reply.value("delivered").toBool(), true);
    // A write logged at 1000 needs a reply at 1020 or later, by the latency set in the scenario.
    QVERIFY(reply.value("t").toInteger() >= write.value("t").toInteger() + 20);
    QVERIFY(m_stack.writes(address).contains(QStringLiteral("get 31")));
}

void UartSession::droppedLinkGivesDisconnected()
{
    QVERIFY2(m_stack.dropLink(address), qPrintable(m_stack.errorString()));
    // The drop is made on the device's side, so the client has to learn of it through its own
    // Bluetooth stack.
    QVERIFY(m_client->waitForDisconnect());
    QCOMPARE(m_client->controller()->state(), QLowEnergyController::UnconnectedState);
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "remote"}}, 0));
    QVERIFY(!m_stack.dropLink(address)); // nothing left to drop
}

QTEST_GUILESS_MAIN(UartSession)
#include "tst_uartsession.moc"
