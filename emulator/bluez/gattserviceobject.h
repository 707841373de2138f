#pragma once

#include "bus/exportedobject.h"

// org.bluez.GattService1 of a connected device.
class GattServiceObject : public ExportedObject
{
    Q_OBJECT
public:
    GattServiceObject(const QString &path, const QString &uuid, const QString &devicePath,
                      QObject *parent);
};
