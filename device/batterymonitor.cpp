/*
 * Keeps m_state supplied with the battery level and firmware revision of a connected device.
 * start() opens the two services on a controller it does not own, and each service reports back
 * once its details are known. The revision is taken once, while the level is taken at discovery
 * and again with each notification. stop() releases both services and clears the state; start()
 * also runs it before moving to another controller.
 */
#include "batterymonitor.h"

#include "batteryreadings.h"

#include <QLowEnergyController>

#include <utility>

namespace {
QLowEnergyDescriptor notifyConfig(const QLowEnergyCharacteristic &characteristic)
{
    return characteristic.descriptor(
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
}
} // namespace

BatteryMonitor::BatteryMonitor(QObject *parent) : QObject(parent) {}

void BatteryMonitor::start(QLowEnergyController *controller)
{
    // A repeated call with the current controller keeps the running services and their
    // connections.
    if (!controller || controller == m_controller)
        return;
    // False: the old controller's services are released without a last write to them.
    stop(false);
    m_controller = controller;
    // Full discovery reads the values along with the details; it also queues
    // reads of its own, which is what brings the service to
    // RemoteServiceDiscovered in Qt's BlueZ backend whatever else is queued.
    m_battery = open(QBluetoothUuid::ServiceClassUuid::BatteryService);
    if (m_battery) {
        connect(m_battery, &QLowEnergyService::stateChanged, this,
                &BatteryMonitor::batteryDiscovered);
        connect(m_battery, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic &, const QByteArray &value) {
                    takeLevel(value);
                });
        connect(m_battery, &QLowEnergyService::errorOccurred, this,
                [](QLowEnergyService::ServiceError error) {
                    qWarning("battery service error %d", static_cast<int>(error));
                });
        m_battery->discoverDetails(QLowEnergyService::FullDiscovery);
    }
    m_information = open(QBluetoothUuid::ServiceClassUuid::DeviceInformation);
    if (m_information) {
        connect(m_information, &QLowEnergyService::stateChanged, this,
                &BatteryMonitor::informationDiscovered);
        m_information->discoverDetails(QLowEnergyService::FullDiscovery);
    }
}

QLowEnergyService *BatteryMonitor::open(const QBluetoothUuid &uuid)
{
    // Looks only at services already found, so the controller's service discovery must have come
    // this far before start(). A null result just leaves that reading out.
    if (!m_controller->services().contains(uuid))
        return nullptr;
    return m_controller->createServiceObject(uuid, this);
}

void BatteryMonitor::batteryDiscovered(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered)
        return;
    const QLowEnergyCharacteristic level =
        m_battery->characteristic(QBluetoothUuid::CharacteristicType::BatteryLevel);
    if (!level.isValid()) {
        qWarning("battery service without a level");
        return;
    }
    // The value read during discovery gives a first level without waiting for a notification.
    takeLevel(level.value());
    if (level.properties().testFlag(QLowEnergyCharacteristic::Notify) &&
        notifyConfig(level).isValid()) {
        m_battery->writeDescriptor(notifyConfig(level),
                                   QLowEnergyCharacteristic::CCCDEnableNotification);
        m_notifying = true;
    }
}

void BatteryMonitor::informationDiscovered(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered)
        return;
    const QLowEnergyCharacteristic revision =
        m_information->characteristic(QBluetoothUuid::CharacteristicType::FirmwareRevisionString);
    if (!revision.isValid())
        return;
    const std::optional<QString> text = BatteryReadings::firmwareRevision(revision.value());
    if (!text) {
        qWarning("firmware revision not understood: %s", revision.value().toHex().constData());
        return;
    }
    qInfo("firmware revision %s", qUtf8Printable(*text));
    m_state.setFirmware(*text);
}

void BatteryMonitor::takeLevel(const QByteArray &value)
{
    const std::optional<int> percent = BatteryReadings::level(value);
    // The flag is touched only for an unreadable value, so a run of them logs one warning until
    // stop() rearms it. Each still sets the level to -1.
    if (!percent && !std::exchange(m_garbleLogged, true))
        qWarning("battery level not understood: %s", value.toHex().constData());
    m_state.setLevel(percent.value_or(-1));
}

void BatteryMonitor::stop(bool endNotifications)
{
    // The exchange comes before the endNotifications test, so the flag is cleared either way; the
    // write happens only if notifications had been requested.
    if (m_battery && std::exchange(m_notifying, false) && endNotifications) {
        const QLowEnergyCharacteristic level =
            m_battery->characteristic(QBluetoothUuid::CharacteristicType::BatteryLevel);
        m_battery->writeDescriptor(notifyConfig(level), QLowEnergyCharacteristic::CCCDDisable);
    }
    release(m_battery);
    release(m_information);
    m_notifying = false;
    m_garbleLogged = false;
    m_controller = nullptr;
    m_state.clear();
}

void BatteryMonitor::release(QLowEnergyService *&service)
{
    if (!service)
        return;
    // Deletion is deferred, so the service could still emit signals; a late one would reach
    // handlers that use the member pointer, null by then.
    service->disconnect(this);
    // Taking the pointer by reference clears the member itself. deleteLater() lets this run even
    // from inside one of the service's own signals.
    std::exchange(service, nullptr)->deleteLater();
}
