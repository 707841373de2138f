#pragma once

#include "bluez/peripheral.h"
#include "bus/clientset.h"
#include "bus/exportedobject.h"

class DeviceObject;

// org.bluez.GattCharacteristic1: forwards reads and writes to the remote
// device and turns its notifications into changes of the Value property.
// Notification sessions are kept per client, as bluetoothd keeps them.
class GattCharacteristicObject : public ExportedObject
{
    Q_OBJECT
public:
    GattCharacteristicObject(const QString &path, const QString &servicePath,
                             const GattAttribute &attribute, const QStringList &flags,
                             DeviceObject *device);

    const GattAttribute &attribute() const { return m_attribute; }
    bool isNotifying() const { return !m_sessions.isEmpty(); }
    // Values reach clients only while the link is up and a client has notifications on.
    bool canNotify() const;
    void notify(const QByteArray &value);

private:
    void readValue(const MethodCall &call);
    void writeValue(const MethodCall &call);
    void startNotify(const MethodCall &call);
    void stopNotify(const MethodCall &call);
    void sessionsChanged();
    QString writeType(const QVariantMap &options) const;

    GattAttribute m_attribute;
    QStringList m_flags;
    DeviceObject *m_device;
    ClientSet m_sessions;
};
