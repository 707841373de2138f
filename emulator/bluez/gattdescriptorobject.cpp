#include "gattdescriptorobject.h"

#include "bluez/attanswer.h"
#include "bluez/deviceobject.h"
#include "bluez/uuids.h"

namespace {
const QString descriptorInterface = QStringLiteral("org.bluez.GattDescriptor1");
}

GattDescriptorObject::GattDescriptorObject(const QString &path, const QString &characteristicPath,
                                           const GattAttribute &attribute, DeviceObject *device)
    : ExportedObject(path, device), m_attribute(attribute), m_device(device)
{
    addInterface(descriptorInterface, {{QStringLiteral("UUID"), attribute.descriptor},
                                       {QStringLiteral("Characteristic"),
                                        QVariant::fromValue(QDBusObjectPath(characteristicPath))},
                                       {QStringLiteral("Value"), QByteArray()}});
    addMethod(descriptorInterface, QStringLiteral("ReadValue"), QStringLiteral("a{sv}"),
              QStringLiteral("ay"), [this](const MethodCall &call) { readValue(call); });
    addMethod(descriptorInterface, QStringLiteral("WriteValue"), QStringLiteral("aya{sv}"), {},
              [this](const MethodCall &call) { writeValue(call); });
}

void GattDescriptorObject::readValue(const MethodCall &call)
{
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("descriptor"), m_attribute.descriptor}};
    ReadResult result;
    if (m_device->isLinkUp())
        result = m_device->peripheral()->read(m_attribute);
    else
        result.error = BluezError::failed(QStringLiteral("Not connected"));

    answerRead(*m_device, *this, descriptorInterface, QStringLiteral("descriptor-read"), fields,
               result, call);
}

void GattDescriptorObject::writeValue(const MethodCall &call)
{
    const QByteArray value = call.argument(0).toByteArray();
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("descriptor"), m_attribute.descriptor}};
    WriteResult result;
    if (!m_device->isLinkUp())
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    else if (m_attribute.descriptor == uuids::clientConfiguration)
        result.error = BluezError::notPermitted(QStringLiteral("Write not permitted"));
    else
        result = m_device->peripheral()->write(m_attribute, value);

    answerWrite(*m_device, QStringLiteral("descriptor-write"), value, fields, result, call);
}
