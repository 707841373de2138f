/*
 * Serves one GATT descriptor, passing reads and writes to the peripheral while the link is up and
 * leaving the log entry and the answer to the base class. Descriptors have no declared flags, so
 * apart from one refused write the peripheral decides the outcome.
 */
#include "gattdescriptorobject.h"

#include "bluez/deviceobject.h"
#include "bluez/uuids.h"

GattDescriptorObject::GattDescriptorObject(const QString &path, const QString &characteristicPath,
                                           const GattAttribute &attribute, DeviceObject *device)
    : GattAttributeObject(path, QStringLiteral("org.bluez.GattDescriptor1"), attribute, device)
{
    setValue(QStringLiteral("UUID"), attribute.descriptor);
    setValue(QStringLiteral("Characteristic"),
             QVariant::fromValue(QDBusObjectPath(characteristicPath)));
    setValue(QStringLiteral("Value"), QByteArray());
    new GattDescriptor1(this);
}

QByteArray GattDescriptorObject::readValue()
{
    // Descriptor UUIDs repeat across characteristics, so the log entry names both.
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("descriptor"), m_attribute.descriptor}};
    ReadResult result;
    if (m_device->isLinkUp())
        result = m_device->peripheral()->read(m_attribute);
    else
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    return answerRead(QStringLiteral("descriptor-read"), fields, result);
}

void GattDescriptorObject::writeValue(const QByteArray &value)
{
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("descriptor"), m_attribute.descriptor}};
    WriteResult result;
    if (!m_device->isLinkUp())
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    else if (m_attribute.descriptor == uuids::clientConfiguration)
        result.error = BluezError::notPermitted(QStringLiteral("Write not permitted"));
    else
        result = m_device->peripheral()->write(m_attribute, value);
    answerWrite(QStringLiteral("descriptor-write"), value, fields, result);
}
