/*
 * Fills in the properties of a GATT service at construction and attaches the adaptor through which
 * QtDBus serves them.
 */
#include "gattserviceobject.h"

GattServiceObject::GattServiceObject(const QString &path, const QString &uuid,
                                     const QString &devicePath, QObject *parent)
    : BusObject(path, QStringLiteral("org.bluez.GattService1"), parent)
{
    setValue(QStringLiteral("UUID"), uuid);
    setValue(QStringLiteral("Device"), QVariant::fromValue(QDBusObjectPath(devicePath)));
    setValue(QStringLiteral("Primary"), true);
    // Set although empty, because a property never set would be missing from the lists clients
    // get.
    setValue(QStringLiteral("Includes"), QVariant::fromValue(QList<QDBusObjectPath>()));
    new GattService1(this);
}
