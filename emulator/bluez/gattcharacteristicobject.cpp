#include "gattcharacteristicobject.h"

#include "bluez/attanswer.h"
#include "bluez/deviceobject.h"

namespace {
const QString characteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
}

GattCharacteristicObject::GattCharacteristicObject(const QString &path, const QString &servicePath,
                                                   const GattAttribute &attribute,
                                                   const QStringList &flags, DeviceObject *device)
    : ExportedObject(path, device), m_attribute(attribute), m_flags(flags), m_device(device)
{
    QVariantMap properties{
        {QStringLiteral("UUID"), attribute.characteristic},
        {QStringLiteral("Service"), QVariant::fromValue(QDBusObjectPath(servicePath))},
        {QStringLiteral("Value"), QByteArray()},
        {QStringLiteral("Flags"), flags}};
    if (flags.contains(QLatin1String("notify")) || flags.contains(QLatin1String("indicate")))
        properties.insert(QStringLiteral("Notifying"), false);
    addInterface(characteristicInterface, properties);
    connect(&m_sessions, &ClientSet::left, this, [this] {
        if (m_sessions.isEmpty())
            sessionsChanged();
    });
    addMethod(characteristicInterface, QStringLiteral("ReadValue"), QStringLiteral("a{sv}"),
              QStringLiteral("ay"), [this](const MethodCall &call) { readValue(call); });
    addMethod(characteristicInterface, QStringLiteral("WriteValue"), QStringLiteral("aya{sv}"), {},
              [this](const MethodCall &call) { writeValue(call); });
    addMethod(characteristicInterface, QStringLiteral("StartNotify"), {}, {},
              [this](const MethodCall &call) { startNotify(call); });
    addMethod(characteristicInterface, QStringLiteral("StopNotify"), {}, {},
              [this](const MethodCall &call) { stopNotify(call); });
}

bool GattCharacteristicObject::canNotify() const
{
    return isNotifying() && m_device->isLinkUp();
}

void GattCharacteristicObject::notify(const QByteArray &value)
{
    setPropertyAndFlush(characteristicInterface, QStringLiteral("Value"), value);
}

void GattCharacteristicObject::readValue(const MethodCall &call)
{
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic}};
    ReadResult result;
    if (!m_device->isLinkUp())
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    else if (!m_flags.contains(QLatin1String("read")))
        result.error = BluezError::notPermitted(QStringLiteral("Read not permitted"));
    else
        result = m_device->peripheral()->read(m_attribute);

    answerRead(*m_device, *this, characteristicInterface, QStringLiteral("read"), fields, result,
               call);
}

QString GattCharacteristicObject::writeType(const QVariantMap &options) const
{
    if (options.contains(QStringLiteral("type")))
        return options.value(QStringLiteral("type")).toString();
    if (m_flags.contains(QLatin1String("write")))
        return QStringLiteral("request");
    if (m_flags.contains(QLatin1String("write-without-response")))
        return QStringLiteral("command");
    return {};
}

// Like bluetoothd, a "request" goes out whatever the declared flags; it is the
// remote that refuses it. A "command" gets no answer, so it cannot fail there,
// and no acknowledgement to wait for.
void GattCharacteristicObject::writeValue(const MethodCall &call)
{
    const QByteArray value = call.argument(0).toByteArray();
    const QString type = writeType(call.dictionaryArgument(1));
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("type"), type}};
    WriteResult result;
    if (!m_device->isLinkUp()) {
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    } else if (type != QLatin1String("request") && type != QLatin1String("command")) {
        result.error = BluezError::notSupported();
    } else if (type == QLatin1String("request") && !m_flags.contains(QLatin1String("write"))) {
        result.error = BluezError::notPermitted(QStringLiteral("Write not permitted"));
    } else if (type == QLatin1String("command") &&
               !m_flags.contains(QLatin1String("write-without-response"))) {
        fields.insert(QStringLiteral("ignored"), true);
    } else {
        result = m_device->peripheral()->write(m_attribute, value);
        if (type == QLatin1String("command"))
            result.ackDelayMs = 0;
    }

    answerWrite(*m_device, QStringLiteral("write"), value, fields, result, call);
}

void GattCharacteristicObject::startNotify(const MethodCall &call)
{
    m_device->record(QStringLiteral("start-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
    if (!property(characteristicInterface, QStringLiteral("Notifying")).isValid()) {
        call.fail(BluezError::notSupported());
        return;
    }
    if (m_sessions.contains(call.sender())) {
        call.reply();
        return;
    }
    const bool first = m_sessions.isEmpty();
    m_sessions.add(call.sender(), call.connection());
    call.reply();
    if (first)
        sessionsChanged();
}

void GattCharacteristicObject::stopNotify(const MethodCall &call)
{
    m_device->record(QStringLiteral("stop-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
    if (!m_sessions.contains(call.sender())) {
        call.fail(BluezError::failed(QStringLiteral("No notify session started")));
        return;
    }
    m_sessions.remove(call.sender());
    call.reply();
    if (m_sessions.isEmpty())
        sessionsChanged();
}

// The remote hears of notifications only when the first session starts or the last one ends.
void GattCharacteristicObject::sessionsChanged()
{
    setProperty(characteristicInterface, QStringLiteral("Notifying"), isNotifying());
    if (m_device->isLinkUp())
        m_device->peripheral()->subscriptionChanged(m_attribute, isNotifying());
}
