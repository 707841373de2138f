#include "gattserviceobject.h"

GattServiceObject::GattServiceObject(const QString &path, const QString &uuid,
                                     const QString &devicePath, QObject *parent)
    : ExportedObject(path, parent)
{
    addInterface(QStringLiteral("org.bluez.GattService1"),
                 {{QStringLiteral("UUID"), uuid},
                  {QStringLiteral("Device"), QVariant::fromValue(QDBusObjectPath(devicePath))},
                  {QStringLiteral("Primary"), true},
                  {QStringLiteral("Includes"), QVariant::fromValue(QList<QDBusObjectPath>())}});
}
