/*
 * Exposes a stored Bluetooth device record to property bindings; both properties share one change
 * signal, so a single setDevice call refreshes name and address together.
 */
#pragma once

#include <QBluetoothDeviceInfo>
#include <QObject>

// The device the next connection attempt goes to.
class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ getName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceAddress READ getAddress NOTIFY deviceChanged)

public:
    // Until setDevice is called, info is a default-constructed, invalid record.
    DeviceInfo() = default;

    QString getName() const;
    QString getAddress() const;
    QBluetoothDeviceInfo getDevice() const;
    void setDevice(const QBluetoothDeviceInfo &device);

signals:
    void deviceChanged();

private:
    Q_DISABLE_COPY(DeviceInfo)
    QBluetoothDeviceInfo info;
};
