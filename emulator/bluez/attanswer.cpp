/*
 * Turns the outcome of an attribute read or write into a log record followed by the D-Bus answer,
 * which is either the error or the success.
 */
#include "attanswer.h"

#include "bluez/deviceobject.h"
#include "world/eventlog.h"

void answerRead(DeviceObject &device, ExportedObject &attribute, const QString &interface,
                const QString &event, QJsonObject fields, const ReadResult &result,
                const MethodCall &call)
{
    if (result.error) {
        fields.insert(QStringLiteral("error"), result.error->name);
        device.record(event, fields);
        call.fail(*result.error);
        return;
    }
    device.record(event, EventLog::bytesFields(result.value), fields);
    // Only a successful read updates the Value property; a failed one leaves the earlier value in
    // place.
    attribute.setProperty(interface, QStringLiteral("Value"), result.value);
    call.reply({result.value});
}

// A successful write is not answered here: acknowledgeWrite receives the call together with the
// result.
void answerWrite(DeviceObject &device, const QString &event, const QByteArray &value,
                 QJsonObject fields, const WriteResult &result, const MethodCall &call)
{
    const QJsonObject bytes = EventLog::bytesFields(value);
    for (auto it = bytes.begin(); it != bytes.end(); ++it)
        fields.insert(it.key(), it.value());
    // An error takes precedence over a delay, and a delay of zero is left out of the record.
    QJsonObject outcome;
    if (result.error)
        outcome.insert(QStringLiteral("error"), result.error->name);
    else if (result.ackDelayMs != 0)
        outcome.insert(QStringLiteral("ackDelayMs"), result.ackDelayMs);
    device.record(event, fields, outcome);
    if (result.error)
        call.fail(*result.error);
    else
        device.acknowledgeWrite(call, result, fields);
}
