#pragma once

#include "bluez/peripheral.h"
#include "bus/methodcall.h"

#include <QJsonObject>

class DeviceObject;
class ExportedObject;

// Logs a read or write of a GATT attribute as the emulated side saw it and
// answers the client. A successful read also updates the object's cached Value;
// a successful write is answered when the remote acknowledges it.
void answerRead(DeviceObject &device, ExportedObject &attribute, const QString &interface,
                const QString &event, QJsonObject fields, const ReadResult &result,
                const MethodCall &call);
void answerWrite(DeviceObject &device, const QString &event, const QByteArray &value,
                 QJsonObject fields, const WriteResult &result, const MethodCall &call);
