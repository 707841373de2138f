// The local adapter's state as Qt Bluetooth sees it. Each case needs a world
// of its own, so each runs as a process of its own (see CMakeLists.txt).

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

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
    const auto found = DiscoveryRun::run(300).find(address);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    QVERIFY(client.openUart());

    QVERIFY2(m_stack.setPowered(false), qPrintable(m_stack.errorString()));
    QVERIFY(client.waitForDisconnect());
    QVERIFY(m_stack.waitForLog(QStringLiteral("link-dropped"), {{"reason", "power-off"}}, 0));
    QCOMPARE(DiscoveryRun::run(300).error, QBluetoothDeviceDiscoveryAgent::PoweredOffError);

    QVERIFY2(m_stack.setPowered(true), qPrintable(m_stack.errorString()));
    QVERIFY(DiscoveryRun::run(300).find(address));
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
