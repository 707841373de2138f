/*
 * Serves one GATT characteristic: it checks each call against the link state and the declared
 * flags, passes it to the peripheral and lets the base class answer. Notification sessions are
 * kept per client in m_sessions, and the first and last of them switch the remote's subscription.
 * Sessions do not depend on the link, so one started while it is down takes effect when
 * DeviceObject next resolves services.
 */
#include "gattcharacteristicobject.h"

#include "bluez/deviceobject.h"

#include <QPointer>

GattCharacteristicObject::GattCharacteristicObject(const QString &path, const QString &servicePath,
                                                   const GattAttribute &attribute,
                                                   const QStringList &flags, DeviceObject *device)
    : GattAttributeObject(path, QStringLiteral("org.bluez.GattCharacteristic1"), attribute, device),
      m_flags(flags)
{
    setValue(QStringLiteral("UUID"), attribute.characteristic);
    setValue(QStringLiteral("Service"), QVariant::fromValue(QDBusObjectPath(servicePath)));
    setValue(QStringLiteral("Value"), QByteArray());
    setValue(QStringLiteral("Flags"), flags);
    // Whether this property exists is also what startNotify tests to see if the characteristic can
    // notify at all.
    if (flags.contains(QLatin1String("notify")) || flags.contains(QLatin1String("indicate")))
        setValue(QStringLiteral("Notifying"), false);
    // When a departing client leaves the set empty, the subscription must end just as it does
    // after the last StopNotify.
    connect(&m_sessions, &ClientSet::left, this, [this] {
        if (m_sessions.isEmpty())
            sessionsChanged();
    });
    new GattCharacteristic1(this);
}

// Sessions outlive the link, so having one is not enough.
bool GattCharacteristicObject::canNotify() const
{
    return isNotifying() && m_device->isLinkUp();
}

// The value is flushed at once, unlike the Value cached by a read. DeviceObject::notify checks
// canNotify and logs before calling this.
void GattCharacteristicObject::notify(const QByteArray &value)
{
    setValueAndFlush(QStringLiteral("Value"), value);
}

QByteArray GattCharacteristicObject::readValue()
{
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic}};
    ReadResult result;
    if (!m_device->isLinkUp())
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    else if (!m_flags.contains(QLatin1String("read")))
        result.error = BluezError::notPermitted(QStringLiteral("Read not permitted"));
    else
        result = m_device->peripheral()->read(m_attribute);

    return answerRead(QStringLiteral("read"), fields, result);
}

// An explicit type option wins. Otherwise a characteristic with both write flags gets "request",
// and one with neither gets an empty type, which writeValue answers with a not-supported error.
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
void GattCharacteristicObject::writeValue(const QByteArray &value, const QVariantMap &options)
{
    const QString type = writeType(options);
    QJsonObject fields{{QStringLiteral("characteristic"), m_attribute.characteristic},
                       {QStringLiteral("type"), type}};
    WriteResult result;
    if (!m_device->isLinkUp()) {
        result.error = BluezError::failed(QStringLiteral("Not connected"));
    } else if (type != QLatin1String("request") && type != QLatin1String("command")) {
        result.error = BluezError::notSupported();
    } else if (type == QLatin1String("request") && !m_flags.contains(QLatin1String("write"))) {
        // The declared flags are checked before the peripheral is involved, so this request is
        // logged and refused without reaching it.
        result.error = BluezError::notPermitted(QStringLiteral("Write not permitted"));
    } else if (type == QLatin1String("command") &&
               !m_flags.contains(QLatin1String("write-without-response"))) {
        // No error is set, so the client sees success although nothing was passed to the
        // peripheral. The log entry is the only trace of it.
        fields.insert(QStringLiteral("ignored"), true);
    } else {
        result = m_device->peripheral()->write(m_attribute, value);
        // A zero delay makes answerWrite answer at once. An error from the peripheral, if there is
        // one, stays in the result.
        if (type == QLatin1String("command"))
            result.ackDelayMs = 0;
    }

    answerWrite(QStringLiteral("write"), value, fields, result);
}

void GattCharacteristicObject::startNotify()
{
    m_device->record(QStringLiteral("start-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
    if (!values().contains(QStringLiteral("Notifying"))) {
        fail(BluezError::notSupported());
        return;
    }
    // Repeating StartNotify succeeds without opening a second session, so one StopNotify is enough
    // to end it.
    if (m_sessions.contains(caller()))
        return;
    // The first session writes the remote's 2902 descriptor; StartNotify
    // returns once the remote has answered that write.
    const int delayMs = m_device->peripheral()->subscribeDelayMs();
    // Only a start that finds no session waits. With the link down there is no remote to wait for,
    // and the session is added directly.
    if (m_sessions.isEmpty() && m_device->isLinkUp() && delayMs > 0) {
        const QPointer<GattCharacteristicObject> self(this);
        // The caller and its connection are taken now, because the callback runs later, outside
        // this call.
        const QString client = caller();
        const QDBusConnection bus = connection();
        m_device->holdGattReply(holdReply(), delayMs,
                                {QStringLiteral("start-notify-answered"),
                                 {{QStringLiteral("characteristic"), m_attribute.characteristic}},
                                 {},
                                 [self, client, bus] {
                                     if (self)
                                         self->addSession(client, bus);
                                 }});
        return;
    }
    addSession(caller(), connection());
}

void GattCharacteristicObject::addSession(const QString &client, const QDBusConnection &bus)
{
    // A client may call StartNotify twice before the delay is over. Both calls are held, and the
    // second to finish finds the session already there.
    if (m_sessions.contains(client))
        return;
    // This has to be read before the add, after which the set is no longer empty.
    const bool first = m_sessions.isEmpty();
    m_sessions.add(client, bus);
    if (first)
        sessionsChanged();
}

void GattCharacteristicObject::stopNotify()
{
    m_device->record(QStringLiteral("stop-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
    // A StartNotify still being held has not opened a session yet, so stopping at that point
    // fails.
    if (!m_sessions.contains(caller())) {
        fail(BluezError::failed(QStringLiteral("No notify session started")));
        return;
    }
    m_sessions.remove(caller());
    if (m_sessions.isEmpty())
        sessionsChanged();
}

// The remote hears of notifications only when the first session starts or the last one ends.
void GattCharacteristicObject::sessionsChanged()
{
    setValue(QStringLiteral("Notifying"), isNotifying());
    // With the link down only the property changes; resolveServices passes on the subscriptions
    // that are still active.
    if (m_device->isLinkUp())
        m_device->peripheral()->subscriptionChanged(m_attribute, isNotifying());
}
