/*
 * Turns the outcome of a remote read or write into a log entry and an answer to the client, for
 * characteristics and descriptors alike. Each outcome is an error, a delayed answer held by the
 * device, or an immediate answer.
 */
#include "gattattributeobject.h"

#include "bluez/deviceobject.h"
#include "model/eventlog.h"

#include <QPointer>

GattAttributeObject::GattAttributeObject(const QString &path, const QString &interface,
                                         const GattAttribute &attribute, DeviceObject *device)
    : BusObject(path, interface, device), m_attribute(attribute), m_device(device)
{
}

// The returned bytes are the client's answer only in the immediate case. After an error or a held
// reply, the empty array is not a value that was read.
QByteArray GattAttributeObject::answerRead(const QString &event, QJsonObject fields,
                                           const ReadResult &result)
{
    if (result.error) {
        fields.insert(QStringLiteral("error"), result.error->name);
        m_device->record(event, fields);
        fail(*result.error);
        return {};
    }
    if (result.holdMs > 0) {
        m_device->record(event, fields, {{QStringLiteral("holdMs"), result.holdMs}});
        // A replacement can delete this object while the device still holds the reply, so the
        // callback checks before touching it. Value changes only when the delayed answer is due.
        const QPointer<GattAttributeObject> self(this);
        const QByteArray value = result.value;
        // The bytes are merged in after the first entry is logged, so they appear only in the
        // "-answered" entry.
        fields = EventLog::merged(fields, EventLog::bytesFields(value));
        m_device->holdGattReply(
            holdReply(), result.holdMs,
            {event + QStringLiteral("-answered"), fields, {value}, [self, value] {
                 if (self)
                     self->setValue(QStringLiteral("Value"), value);
             }});
        return {};
    }
    m_device->record(event, EventLog::bytesFields(result.value), fields);
    setValue(QStringLiteral("Value"), result.value);
    return result.value;
}

void GattAttributeObject::answerWrite(const QString &event, const QByteArray &value,
                                      QJsonObject fields, const WriteResult &result)
{
    fields = EventLog::merged(fields, EventLog::bytesFields(value));
    QJsonObject outcome;
    // An error takes precedence over a delay, both in the log and in the answer.
    if (result.error)
        outcome.insert(QStringLiteral("error"), result.error->name);
    else if (result.ackDelayMs != 0)
        outcome.insert(QStringLiteral("ackDelayMs"), result.ackDelayMs);
    m_device->record(event, fields, outcome);
    if (result.error)
        fail(*result.error);
    else if (result.ackDelayMs != 0)
        m_device->holdGattReply(
            holdReply(), result.ackDelayMs,
            {QStringLiteral("write-acknowledged"), fields, {}, result.acknowledged});
    else if (result.acknowledged)
        result.acknowledged(); // QtDBus replies as this call returns
}
