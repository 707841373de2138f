#include "bluetoothhost.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>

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
