#include "bluetoothhost.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

bool BluetoothHost::serviceRunning()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.bluez"));
}

bool BluetoothHost::hasAdapter()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

// A fresh local-device object each time: it reads the adapter's state when
// it is made, while a long-lived one would depend on change signals that may
// not have arrived yet.
bool BluetoothHost::isPoweredOff()
{
    const QBluetoothLocalDevice adapter;
    return adapter.isValid() && adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff;
}

bool BluetoothHost::holdsLink(const QBluetoothAddress &address)
{
    return QBluetoothLocalDevice().connectedDevices().contains(address);
}
