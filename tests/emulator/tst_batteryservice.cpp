// The emulated Vuno X's standard services beside its UART service, seen by a
// plain Qt Bluetooth client: the battery's level (read and notified) and the
// firmware revision, each there or left out as the scenario says.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Both devices are in the one emulated world that initTestCase starts, so each case picks its
// device by address.
const QString withServices = QStringLiteral("F4:12:FA:6C:3B:01");
const QString without = QStringLiteral("F4:12:FA:6C:3B:02");
// The same characteristic as levelCharacteristic below, written as text because the emulator's log
// is matched on JSON strings. Change both together.
const QString levelUuid = QStringLiteral("00002a19-0000-1000-8000-00805f9b34fb");
const QBluetoothUuid batteryUuid(QBluetoothUuid::ServiceClassUuid::BatteryService);
const QBluetoothUuid informationUuid(QBluetoothUuid::ServiceClassUuid::DeviceInformation);
const QBluetoothUuid levelCharacteristic(QBluetoothUuid::CharacteristicType::BatteryLevel);
} // namespace

// Qt Test runs the private slots in the order they are declared, and these cases build on one
// another. initTestCase connects m_client, levelIsReadAsTheScenarioSetsIt fills m_battery, and
// changeReachesTheClientOnceNotifying turns on the notifications that garbledLevelGoesOutAsItIs
// still relies on. The level goes from 64 to 50 to 10 to the two bytes 64 01 along the way.
class BatteryService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelIsReadAsTheScenarioSetsIt();
    void changeWhileNotNotifyingIsReadLater();
    void changeReachesTheClientOnceNotifying();
    void garbledLevelGoesOutAsItIs();
    void firmwareRevisionIsRead();
    void deviceWithoutThemOffersNeither();

private:
    std::unique_ptr<QLowEnergyService> discovered(UartClient &client, const QBluetoothUuid &uuid);

    EmulatedStack m_stack;
    // Members are destroyed in reverse order: the battery service first, then the client whose
    // controller created it, and the stack last.
    std::unique_ptr<UartClient> m_client;
    std::unique_ptr<QLowEnergyService> m_battery;
};

void BatteryService::initTestCase()
{
    // A call after vuno() describes the device named last, so 64 and "2.0.1" belong to the first
    // device and both omissions to the second.
    const Scenario scenario = Scenario()
                                  .vuno(withServices)
                                  .batteryLevel(64)
                                  .firmwareRevision(QStringLiteral("2.0.1"))
                                  .vuno(without)
                                  .withoutBatteryService()
                                  .withoutDeviceInformation();
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));
    const DiscoveryRun discovery = DiscoveryRun::run(800);
    const auto found = discovery.find(withServices);
    QVERIFY(found);
    m_client = std::make_unique<UartClient>(found->info);
    QVERIFY(m_client->connectToDevice());
}

// Hands ownership to the caller. Null means either that the controller has no service of this UUID
// or that its details were not complete within 3 seconds.
std::unique_ptr<QLowEnergyService> BatteryService::discovered(UartClient &client,
                                                              const QBluetoothUuid &uuid)
{
    std::unique_ptr<QLowEnergyService> service(client.controller()->createServiceObject(uuid));
    if (!service)
        return nullptr;
    // Full discovery also reads the values, so the cases can compare value() without a read of
    // their own.
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    if (!QTest::qWaitFor(
            [&] { return service->state() == QLowEnergyService::RemoteServiceDiscovered; }, 3000))
        return nullptr;
    return service;
}

void BatteryService::levelIsReadAsTheScenarioSetsIt()
{
    m_battery = discovered(*m_client, batteryUuid);
    QVERIFY(m_battery);
    const QLowEnergyCharacteristic level = m_battery->characteristic(levelCharacteristic);
    QVERIFY(level.isValid());
    // One raw byte of value 64 (0x40), not the two digits as text.
    QCOMPARE(level.value(), QByteArray(1, char(64)));
    QCOMPARE(level.properties(), QLowEnergyCharacteristic::Read | QLowEnergyCharacteristic::Notify);
    QVERIFY(level.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                .isValid());
}

// A device that is not asked to notify keeps its new level for the next read.
void BatteryService::changeWhileNotNotifyingIsReadLater()
{
    QVERIFY(m_battery);
    // The result has three states: true when the level went out as a notification, false when it
    // was set without one, and no value when the device has no battery service.
    QCOMPARE(m_stack.setBatteryLevel(withServices, QByteArray(1, char(50))), false);
    QVERIFY(m_stack.waitForLog(QStringLiteral("notify"),
                               {{"characteristic", levelUuid}, {"delivered", false}}, 0));
    // The cached value() would still date from discovery, so an explicit read is made. The spy has
    // to exist before the read is requested.
    QSignalSpy read(m_battery.get(), &QLowEnergyService::characteristicRead);
    m_battery->readCharacteristic(m_battery->characteristic(levelCharacteristic));
    QVERIFY(read.wait(3000));
    QCOMPARE(read.first().at(1).toByteArray(), QByteArray(1, char(50)));
}

// Qt switches notifications on through the descriptor; bluetoothd turns that
// into StartNotify, and each new level becomes a change of Value.
void BatteryService::changeReachesTheClientOnceNotifying()
{
    QVERIFY(m_battery);
    const QLowEnergyCharacteristic level = m_battery->characteristic(levelCharacteristic);
    QSignalSpy written(m_battery.get(), &QLowEnergyService::descriptorWritten);
    // The two bytes are the little-endian form of 0x0001, the bit that asks for notifications.
    m_battery->writeDescriptor(
        level.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
        QByteArray::fromHex("0100"));
    QVERIFY(written.wait(3000));
    QVERIFY(m_stack.waitForLog(QStringLiteral("start-notify"), {{"characteristic", levelUuid}}, 0));

    QSignalSpy changed(m_battery.get(), &QLowEnergyService::characteristicChanged);
    QCOMPARE(m_stack.setBatteryLevel(withServices, QByteArray(1, char(10))), true);
    QVERIFY(changed.wait(3000));
    QCOMPARE(changed.first().at(0).value<QLowEnergyCharacteristic>().uuid(), levelCharacteristic);
    QCOMPARE(changed.first().at(1).toByteArray(), QByteArray(1, char(10)));
    // Nothing of it reached the UART client's notifications.
    QVERIFY(m_client->notifications().isEmpty());
}

void BatteryService::garbledLevelGoesOutAsItIs()
{
    QVERIFY(m_battery);
    QSignalSpy changed(m_battery.get(), &QLowEnergyService::characteristicChanged);
    // Two bytes where a level has one: 0x64 is 100, and the 0x01 after it must arrive too. The
    // result is true because the previous case left notifications on.
    QCOMPARE(m_stack.setBatteryLevel(withServices, QByteArray::fromHex("6401")), true);
    QVERIFY(changed.wait(3000));
    QCOMPARE(changed.first().at(1).toByteArray(), QByteArray::fromHex("6401"));
}

void BatteryService::firmwareRevisionIsRead()
{
    const auto information = discovered(*m_client, informationUuid);
    QVERIFY(information);
    const QLowEnergyCharacteristic revision =
        information->characteristic(QBluetoothUuid::CharacteristicType::FirmwareRevisionString);
    QVERIFY(revision.isValid());
    QCOMPARE(revision.value(), QByteArray("2.0.1"));
}

// Uses a client of its own, while m_client stays connected to the other device.
void BatteryService::deviceWithoutThemOffersNeither()
{
    const DiscoveryRun discovery = DiscoveryRun::run(800);
    const auto found = discovery.find(without);
    QVERIFY(found);
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    const QList<QBluetoothUuid> services = client.controller()->services();
    // Finding the UART service shows that the list was filled, so the two absences below mean that
    // the services are not offered.
    QVERIFY(
        services.contains(QBluetoothUuid(QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"))));
    QVERIFY(!services.contains(batteryUuid));
    QVERIFY(!services.contains(informationUuid));
    // No value, as opposed to false, which would mean a level was set but not notified.
    QCOMPARE(m_stack.setBatteryLevel(without, QByteArray(1, char(10))), std::nullopt);
    QVERIFY(m_stack.errorString().contains(QStringLiteral("no battery service")));
}

QTEST_GUILESS_MAIN(BatteryService)
#include "tst_batteryservice.moc"
