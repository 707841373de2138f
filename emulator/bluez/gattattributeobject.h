#pragma once

#include "bluez/peripheral.h"
#include "bus/busobject.h"

#include <QJsonObject>

class DeviceObject;

// A characteristic or descriptor of a connected device. Its reads and writes
// go to the remote device, are logged as the emulated side saw them and are
// answered to the client.
class GattAttributeObject : public BusObject
{
    Q_OBJECT
public:
    GattAttributeObject(const QString &path, const QString &interface,
                        const GattAttribute &attribute, DeviceObject *device);

    const GattAttribute &attribute() const { return m_attribute; }

protected:
    // A successful read also updates the cached Value.
    QByteArray answerRead(const QString &event, QJsonObject fields, const ReadResult &result);
    // A successful write request is answered once the remote acknowledges it.
    void answerWrite(const QString &event, const QByteArray &value, QJsonObject fields,
                     const WriteResult &result);

    GattAttribute m_attribute;
    DeviceObject *m_device;
};
