#pragma once

#include "bluez/peripheral.h"
#include "bus/exportedobject.h"

class DeviceObject;

// org.bluez.GattDescriptor1. The client configuration descriptor can only be
// read: clients switch notifications with StartNotify/StopNotify instead.
class GattDescriptorObject : public ExportedObject
{
    Q_OBJECT
public:
    GattDescriptorObject(const QString &path, const QString &characteristicPath,
                         const GattAttribute &attribute, DeviceObject *device);

private:
    void readValue(const MethodCall &call);
    void writeValue(const MethodCall &call);

    GattAttribute m_attribute;
    DeviceObject *m_device;
};
