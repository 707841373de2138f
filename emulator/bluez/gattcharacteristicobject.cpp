/*
 * Serves one GATT characteristic to bus clients: it checks calls against the link and the declared
 * flags and passes on to the device's peripheral what they allow. Without connection events a
 * write is answered from the peripheral's result directly. With them, a command leaves at the next
 * event, while a request is held under a number and takes its turn in the device's write queue.
 * Notify sessions are kept per client and outlive the link. Work that runs later guards against
 * this object having been deleted.
 */
#include "gattcharacteristicobject.h"

#include "bluez/deviceobject.h"

#include "model/eventlog.h"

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
    // The presence of this value, not the flags, is what startNotify tests to see whether
    // notifications are supported.
    if (flags.contains(QLatin1String("notify")) || flags.contains(QLatin1String("indicate")))
        setValue(QStringLiteral("Notifying"), false);
    // Clients that leave the bus without StopNotify end their sessions here; the remote hears of
    // it once none is left.
    connect(&m_sessions, &ClientSet::left, this, [this] {
        if (m_sessions.isEmpty())
            sessionsChanged();
    });
    new GattCharacteristic1(this);
}

// Both conditions are needed, because sessions survive a lost link.
bool GattCharacteristicObject::canNotify() const
{
    return isNotifying() && m_device->isLinkUp();
}

// Clients receive a notification as a change of Value, so it is flushed at once instead of waiting
// with other property changes.
void GattCharacteristicObject::notify(const QByteArray &value)
{
    setValueAndFlush(QStringLiteral("Value"), value);
}

// Refusals take the same way out as results, so they are logged and answered too. The peripheral
// needs no null check here or in the writes: a device without one exports no GATT objects.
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

// The client's own choice wins, even if it is an unknown word. Otherwise the flags decide, with
// "write" first, so a characteristic with both flags gets a request. With neither flag the result
// is empty, which writeValue refuses as not supported.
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
        result.error = BluezError::notPermitted(QStringLiteral("Write not permitted"));
    } else if (type == QLatin1String("command") &&
               !m_flags.contains(QLatin1String("write-without-response"))) {
        // The peripheral is not called and no error is set, since a command has no way to report
        // one.
        fields.insert(QStringLiteral("ignored"), true);
    } else if (m_device->connectionEvents().paced()) {
        // Every check has passed by now, so only writes that will really be sent take up events or
        // a place in the queue.
        sendAtConnectionEvents(value, fields, type == QLatin1String("request"));
        return;
    } else {
        result = m_device->peripheral()->write(m_attribute, value);
        // Whatever delay the peripheral gave, a command's caller is not kept waiting for it.
        if (type == QLatin1String("command"))
            result.ackDelayMs = 0;
    }

    answerWrite(QStringLiteral("write"), value, fields, result);
}

// On a link with connection events a command goes out at the next one; a
// request waits for its turn on the link, goes out at an event and is
// answered at a later one, when the remote has acknowledged it.
void GattCharacteristicObject::sendAtConnectionEvents(const QByteArray &value,
                                                      const QJsonObject &fields, bool request)
{
    const QJsonObject written = EventLog::merged(fields, EventLog::bytesFields(value));
    const QPointer<GattCharacteristicObject> self(this);
    if (!request) {
        // Commands skip the request queue, and those written within one interval share an event.
        // With a 30 ms interval, commands at 31 and 45 ms both leave at 60 ms, in the order
        // written. The client's call is not held, so it returns before that.
        m_device->connectionEvents().at(0, [self, value, written] {
            if (self)
                self->transmitCommand(value, written);
        });
        return;
    }
    // The delay of -1 sets no deadline: the call waits until transmitRequest answers it by this
    // number, or fails when the link ends. The number travels with the request through the queue.
    const int held = m_device->holdGattReply(
        holdReply(), -1, {QStringLiteral("write-acknowledged"), written, {}, {}});
    const int depth = m_device->writeRequests().add([self, value, written, held] {
        if (self)
            self->transmitRequest(value, written, held);
    });
    m_device->record(QStringLiteral("write-queued"), written,
                     {{QStringLiteral("queueDepth"), depth}});
}

// The remote gets a command now; there is nothing to answer.
void GattCharacteristicObject::transmitCommand(const QByteArray &value, const QJsonObject &written)
{
    const WriteResult result = m_device->peripheral()->write(m_attribute, value);
    m_device->record(QStringLiteral("write"), written);
    // The callback runs at once whatever ackDelayMs says, as there is no acknowledgement to wait
    // for.
    if (!result.error && result.acknowledged)
        result.acknowledged();
}

// The remote gets a request now; its waiting call `held` is answered at the
// event after the remote's acknowledgement or refusal.
void GattCharacteristicObject::transmitRequest(const QByteArray &value, const QJsonObject &written,
                                               int held)
{
    const WriteResult result = m_device->peripheral()->write(m_attribute, value);
    QJsonObject outcome;
    if (result.error)
        outcome.insert(QStringLiteral("error"), result.error->name);
    else if (result.ackDelayMs != 0)
        outcome.insert(QStringLiteral("ackDelayMs"), result.ackDelayMs);
    m_device->record(QStringLiteral("write"), written, outcome);
    // The callbacks below use the device, not this object, which may be gone by then. The device
    // owns the events that run them, so it is still there.
    DeviceObject *device = m_device;
    if (result.error) {
        const BluezError error = *result.error;
        // A refusal also needs a trip back: at() skips the event being handled, so this runs at a
        // later one. answered() is needed here too, or the requests queued behind would keep
        // waiting.
        device->connectionEvents().at(0, [device, held, error] {
            device->refuseGattReply(held, error);
            device->writeRequests().answered();
        });
        return;
    }
    if (result.ackDelayMs < 0)
        return; // never acknowledged: the link's requests wait behind it until it goes
    // Firmware that acknowledges at once takes the command up as it arrives.
    if (result.ackDelayMs == 0 && result.acknowledged)
        result.acknowledged();
    // A delayed acknowledgement also delays its callback, which then runs after the client's call
    // is answered. For a delay of 0 it has already run above and must not run twice.
    const std::function<void()> lateAck = result.ackDelayMs > 0 ? result.acknowledged : nullptr;
    // With a 30 ms interval and a request sent at the 60 ms event, a delay of 0 is answered at 90
    // ms, and a delay of 50 ms, due at 110, at 120 ms.
    device->connectionEvents().at(result.ackDelayMs, [device, held, lateAck] {
        device->answerGattReply(held);
        if (lateAck)
            lateAck();
        device->writeRequests().answered();
    });
}

void GattCharacteristicObject::startNotify()
{
    m_device->record(QStringLiteral("start-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
    if (!values().contains(QStringLiteral("Notifying"))) {
        fail(BluezError::notSupported());
        return;
    }
    // A client holds at most one session, so a repeated StartNotify succeeds without doing
    // anything.
    if (m_sessions.contains(caller()))
        return;
    // The first session writes the remote's 2902 descriptor; StartNotify
    // returns once the remote has answered that write.
    const int delayMs = m_device->peripheral()->subscribeDelayMs();
    // With the link down the session starts at once; resolveServices tells the remote about it
    // when a link is up again.
    if (m_sessions.isEmpty() && m_device->isLinkUp() && delayMs > 0) {
        const QPointer<GattCharacteristicObject> self(this);
        // The caller and its connection belong to the call being handled, so they are copied now
        // for use when the delay is over.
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

// Checks for the client again, because it may have called StartNotify twice while the first answer
// was held. Whether the set was empty has to be read before adding to it.
void GattCharacteristicObject::addSession(const QString &client, const QDBusConnection &bus)
{
    if (m_sessions.contains(client))
        return;
    const bool first = m_sessions.isEmpty();
    m_sessions.add(client, bus);
    if (first)
        sessionsChanged();
}

// Ends only the caller's session. With clients A and B subscribed, A's StopNotify leaves Notifying
// true and B's turns it false.
void GattCharacteristicObject::stopNotify()
{
    m_device->record(QStringLiteral("stop-notify"),
                     {{QStringLiteral("characteristic"), m_attribute.characteristic}});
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
    // With the link down only the property changes; the remote catches up in resolveServices,
    // which passes on the sessions that remain.
    if (m_device->isLinkUp())
        m_device->peripheral()->subscriptionChanged(m_attribute, isNotifying());
}
