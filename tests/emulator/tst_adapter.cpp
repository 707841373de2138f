// The local adapter's state as Qt Bluetooth sees it. Each case needs a world
// of its own, so each runs as a process of its own (see CMakeLists.txt).

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QBluetoothLocalDevice>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString address = QStringLiteral("F4:12:FA:6C:3F:01");
}

class Adapter : public QObject
{
    Q_OBJECT

private slots:
    void poweredOffAdapterRefusesDiscovery();
    void missingAdapterIsAnInputOutputError();
    void poweringOffDropsTheLink();
    void lowEnergyScanLeavesClassicDevicesOut();
    void removedAdapterTakesLinksAndDevices();
    void systemBringsTheLinkUp();
    void stoppedServiceIsNotThere();

private:
    bool startWith(Scenario scenario);

    EmulatedStack m_stack;
};

bool Adapter::startWith(Scenario scenario)
{
    if (!m_stack.start(scenario.vuno(address)) || !m_stack.useInThisProcess()) {
        qWarning("%s", qPrintable(m_stack.errorString()));
        return false;
    }
    return true;
}

void Adapter::poweredOffAdapterRefusesDiscovery()
{
    QVERIFY(startWith(Scenario().adapter({{"powered", false}})));
    const DiscoveryRun discovery = DiscoveryRun::run(500);
    QCOMPARE(discovery.error, QBluetoothDeviceDiscoveryAgent::PoweredOffError);
    QVERIFY(discovery.sightings.isEmpty());
}

void Adapter::missingAdapterIsAnInputOutputError()
{
    QVERIFY(startWith(Scenario().adapter({{"present", false}})));
    const DiscoveryRun discovery = DiscoveryRun::run(500);
    QCOMPARE(discovery.error, QBluetoothDeviceDiscoveryAgent::InputOutputError);
}

void Adapter::poweringOffDropsTheLink()
{
    QVERIFY(startWith(Scenario()));
    const auto found = DiscoveryRun::run(1500).find(address);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    QVERIFY(client.openUart());

    QVERIFY2(m_stack.setPowered(false), qPrintable(m_stack.errorString()));
    QVERIFY(client.waitForDisconnect());
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "power-off"}}, 0));
    QCOMPARE(DiscoveryRun::run(300).error, QBluetoothDeviceDiscoveryAgent::PoweredOffError);

    QVERIFY2(m_stack.setPowered(true), qPrintable(m_stack.errorString()));
    QVERIFY(DiscoveryRun::run(1500).find(address));
}

// Taken away, the adapter ends its links and leaves the bus with its
// devices; plugged in again, it finds the device by scanning.
void Adapter::removedAdapterTakesLinksAndDevices()
{
    QVERIFY(startWith(Scenario()));
    const auto found = DiscoveryRun::run(1500).find(address);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    QCOMPARE(QBluetoothLocalDevice::allDevices().size(), 1);

    QVERIFY2(m_stack.setAdapterPresent(false), qPrintable(m_stack.errorString()));
    QVERIFY(client.waitForDisconnect());
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "adapter-removed"}}, 0));
    QVERIFY(QBluetoothLocalDevice::allDevices().isEmpty());
    QCOMPARE(DiscoveryRun::run(300).error, QBluetoothDeviceDiscoveryAgent::InputOutputError);
    QVERIFY(!m_stack.setAdapterPresent(false));

    QVERIFY2(m_stack.setAdapterPresent(true), qPrintable(m_stack.errorString()));
    QCOMPARE(QBluetoothLocalDevice::allDevices().size(), 1);
    // The new adapter has the old one's path: a removal signal that Qt
    // handles only after the search has begun breaks that search off as an
    // adapter change. The program then searches again, and so does this.
    DiscoveryRun again = DiscoveryRun::run(1500);
    if (again.error == QBluetoothDeviceDiscoveryAgent::InputOutputError)
        again = DiscoveryRun::run(1500);
    QVERIFY(again.find(address));
}

// The link comes up without a client asking: Qt's local device reports it.
void Adapter::systemBringsTheLinkUp()
{
    QVERIFY(startWith(Scenario()));
    QVERIFY(DiscoveryRun::run(1500).find(address));
    QBluetoothLocalDevice local;
    QVERIFY(local.isValid());
    QSignalSpy connected(&local, &QBluetoothLocalDevice::deviceConnected);

    QVERIFY2(m_stack.systemConnect(address), qPrintable(m_stack.errorString()));
    QTRY_COMPARE(connected.size(), 1);
    QCOMPARE(connected.first().first().value<QBluetoothAddress>(), QBluetoothAddress(address));
    QVERIFY(m_stack.waitForLog(QStringLiteral("connected"), {{"heldBy", "system"}}, 0));
    QCOMPARE(m_stack.events(QStringLiteral("connect")).size(), 0);
    QVERIFY(!m_stack.systemConnect(address)); // up already
}

// Without its daemon's name on the bus Qt finds no adapter to search with.
void Adapter::stoppedServiceIsNotThere()
{
    QVERIFY(startWith(Scenario()));
    QVERIFY2(m_stack.setServiceRunning(false), qPrintable(m_stack.errorString()));
    QCOMPARE(DiscoveryRun::run(300).error, QBluetoothDeviceDiscoveryAgent::InputOutputError);
    QVERIFY(QBluetoothLocalDevice::allDevices().isEmpty());

    QVERIFY2(m_stack.setServiceRunning(true), qPrintable(m_stack.errorString()));
    QVERIFY(DiscoveryRun::run(1500).find(address));
}

void Adapter::lowEnergyScanLeavesClassicDevicesOut()
{
    const QString headset = QStringLiteral("00:1B:66:80:11:04");
    QVERIFY(startWith(Scenario().device(headset, {{"kind", "classic"}, {"name", "Headset"}})));
    const DiscoveryRun lowEnergy = DiscoveryRun::run(400);
    QVERIFY(lowEnergy.find(address));
    QVERIFY(!lowEnergy.find(headset));
    const DiscoveryRun both =
        DiscoveryRun::run(400, QBluetoothDeviceDiscoveryAgent::ClassicMethod |
                                   QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    QVERIFY(both.find(headset));
}

QTEST_GUILESS_MAIN(Adapter)
#include "tst_adapter.moc"
