/*
 * Puts a remote GATT descriptor on the bus. The object holds the property values and does the work
 * of the calls, while the adaptor, its child, declares the D-Bus interface. QtDBus finds the
 * adaptor through that parent; property reads go to the stored values, and method calls are handed
 * back to the object.
 */
#pragma once

#include "bluez/gattattributeobject.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

// A descriptor. The client configuration descriptor can only be read:
// clients switch notifications with StartNotify/StopNotify instead.
class GattDescriptorObject : public GattAttributeObject
{
    Q_OBJECT
public:
    GattDescriptorObject(const QString &path, const QString &characteristicPath,
                         const GattAttribute &attribute, DeviceObject *device);

    // The methods of org.bluez.GattDescriptor1, for the call being handled.
    QByteArray readValue();
    void writeValue(const QByteArray &value);
};

class GattDescriptor1 : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattDescriptor1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Characteristic READ characteristic)
    Q_PROPERTY(QByteArray Value READ value)
public:
    explicit GattDescriptor1(GattDescriptorObject *descriptor)
        : QDBusAbstractAdaptor(descriptor), m_descriptor(descriptor)
    {
    }

    QString uuid() const { return m_descriptor->value<QString>("UUID"); }
    QDBusObjectPath characteristic() const
    {
        return m_descriptor->value<QDBusObjectPath>("Characteristic");
    }
    QByteArray value() const { return m_descriptor->value<QByteArray>("Value"); }

public slots:
    // The options dictionary is part of the D-Bus signature, so it must be accepted, but its
    // entries are ignored.
    QByteArray ReadValue(const QVariantMap &) { return m_descriptor->readValue(); }
    void WriteValue(const QByteArray &value, const QVariantMap &)
    {
        m_descriptor->writeValue(value);
    }

private:
    // Also the adaptor's parent, which deletes the adaptor, so the pointer needs no cleanup here.
    GattDescriptorObject *m_descriptor;
};
