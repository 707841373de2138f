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
    attribute.setProperty(interface, QStringLiteral("Value"), result.value);
    call.reply({result.value});
}

void answerWrite(DeviceObject &device, const QString &event, const QByteArray &value,
                 QJsonObject fields, const std::optional<BluezError> &error, const MethodCall &call)
{
    if (error)
        fields.insert(QStringLiteral("error"), error->name);
    device.record(event, EventLog::bytesFields(value), fields);
    if (error)
        call.fail(*error);
    else
        call.reply();
}
