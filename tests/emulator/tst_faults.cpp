// Misbehaving devices, one per row, all in one emulated world: what a plain
// Qt Bluetooth client observes when the device or the stack fails.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QTest>

namespace {
QString addressOf(int device)
{
    return QStringLiteral("F4:12:FA:6C:3C:%1").arg(device, 2, 10, QLatin1Char('0'));
}

QJsonObject bluezFailure()
{
    return {{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"},
                                       {"message", "Operation failed with ATT error: 0x0e"}}}};
}
} // namespace

class Faults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandOutcome_data();
    void commandOutcome();
    void faultWithTimesWearsOff();

private:
    qsizetype eventsOf(const char *event, int device, const QJsonObject &match = {}) const;

    EmulatedStack m_stack;
    DiscoveryRun m_discovery;
};

void Faults::initTestCase()
{
    Scenario scenario;
    scenario.vuno(addressOf(1)).commandFault("get 27", bluezFailure());
    scenario.vuno(addressOf(2)).withoutWriteFlag();
    scenario.vuno(addressOf(3)).commandFault("get 2[0-9]", {{"reply", "05"}});
    scenario.vuno(addressOf(4)).commandFault("get 27", {{"reply", "   "}});
    scenario.vuno(addressOf(5)).commandFault("get 27", {{"status", 7}});
    scenario.vuno(addressOf(6)).commandFault("get 27", {{"noReply", true}});
    scenario.vuno(addressOf(7)).commandFault("get 27", {{"dropLink", true}});
    scenario.vuno(addressOf(8)).withoutSetting(35);
    scenario.vuno(addressOf(9)).fault("dropAfterCommands", 2);
    scenario.vuno(addressOf(10)).commandFault("get 27", {{"reply", "0 x"}, {"times", 1}});
    scenario.vuno(addressOf(11)).withoutWriteFlag();
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));
    m_discovery = DiscoveryRun::run(300);
}

void Faults::commandOutcome_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<bool>("withResponse");
    QTest::addColumn<bool>("writeError");
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<bool>("disconnected");

    QTest::newRow("write fails in the stack")
        << 1 << QByteArrayList{"get 27"} << true << true << QByteArrayList{} << false;
    QTest::newRow("request without write flag")
        << 2 << QByteArrayList{"get 27"} << true << true << QByteArrayList{} << false;
    QTest::newRow("command without write flag")
        << 11 << QByteArrayList{"get 27"} << false << false << QByteArrayList{"0 50"} << false;
    QTest::newRow("fixed reply") << 3 << QByteArrayList{"get 28", "get 31"} << true << false
                                 << QByteArrayList{"05", "0 1"} << false;
    QTest::newRow("blank reply") << 4 << QByteArrayList{"get 27"} << true << false
                                 << QByteArrayList{"   "} << false;
    QTest::newRow("status") << 5 << QByteArrayList{"get 27"} << true << false << QByteArrayList{"7"}
                            << false;
    QTest::newRow("no reply") << 6 << QByteArrayList{"get 27", "get 28"} << true << false
                              << QByteArrayList{"0 50"} << false;
    QTest::newRow("link dropped instead of reply")
        << 7 << QByteArrayList{"get 27"} << true << false << QByteArrayList{} << true;
    QTest::newRow("absent setting") << 8 << QByteArrayList{"get 35", "set 35 1", "get 34"} << true
                                    << false << QByteArrayList{"3", "3", "0 2"} << false;
    QTest::newRow("link dropped after two commands")
        << 9 << QByteArrayList{"get 27", "get 28"} << true << false
        << QByteArrayList{"0 50", "0 50"} << true;
}

qsizetype Faults::eventsOf(const char *event, int device, const QJsonObject &match) const
{
    QJsonObject wanted = match;
    wanted.insert("device", addressOf(device));
    return m_stack.events(QLatin1String(event), wanted).size();
}

void Faults::commandOutcome()
{
    QFETCH(int, device);
    QFETCH(QByteArrayList, commands);
    QFETCH(bool, withResponse);
    QFETCH(bool, writeError);
    QFETCH(QByteArrayList, replies);
    QFETCH(bool, disconnected);

    const auto found = m_discovery.find(addressOf(device));
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    QVERIFY(client.openUart());
    const auto mode = withResponse ? QLowEnergyService::WriteWithResponse
                                   : QLowEnergyService::WriteWithoutResponse;
    // Each command is awaited until the firmware took it up (or the write
    // failed), then the client must have every reply the emulator delivered.
    for (qsizetype i = 0; i < commands.size(); ++i) {
        QVERIFY(client.send(commands.at(i), mode));
        QVERIFY(QTest::qWaitFor(
            [&] { return eventsOf("command", device) > i || !client.serviceErrors().isEmpty(); },
            5000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(client.notifications().size(),
                              eventsOf("notify", device, {{"delivered", true}}), 5000);
    QCOMPARE(client.notifications(), replies);
    QCOMPARE(client.serviceErrors().contains(QLowEnergyService::CharacteristicWriteError),
             writeError);
    QCOMPARE(client.waitForDisconnect(disconnected ? 3000 : 200), disconnected);
    QCOMPARE(m_stack.writes(addressOf(device)), QStringList(commands.cbegin(), commands.cend()));
}

void Faults::faultWithTimesWearsOff()
{
    UartClient client(m_discovery.find(addressOf(10))->info);
    QVERIFY(client.connectToDevice());
    QVERIFY(client.openUart());
    QCOMPARE(client.request("get 27").value_or("(no reply)"), QByteArray("0 x"));
    QCOMPARE(client.request("get 27").value_or("(no reply)"), QByteArray("0 50"));
}

QTEST_GUILESS_MAIN(Faults)
#include "tst_faults.moc"
