/*
 * Keeps one device record, derives its name and address on demand, and signals every replacement,
 * even one by an equal record.
 */
#include "deviceinfo.h"

#include <QBluetoothAddress>

QString DeviceInfo::getName() const
{
    return info.name();
}

QString DeviceInfo::getAddress() const
{
    return info.address().toString();
}

QBluetoothDeviceInfo DeviceInfo::getDevice() const
{
    return info;
}

void DeviceInfo::setDevice(const QBluetoothDeviceInfo &device)
{
    info = device;
    emit deviceChanged();
}
