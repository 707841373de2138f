#include "device/device.h"

#include <QMetaProperty>

void Device::initSettings()
{
    for (const Conf::Row &row : Conf::table) {
        ConfSetting &s = settings[row.index];
        s.value = row.initial;
        s.fetched = false;
        s.id = row.id;
        s.index = row.index;
        s.required = row.required;
    }
}

void Device::gotValue(int value)
{
    applyDeviceValue(*pendingGet, value);
}

// Stores a device value in its record and announces the property change; it
// emits even when the value is unchanged.
void Device::applyDeviceValue(ConfSetting &setting, int value)
{
    setting.value = value;
    const QMetaObject &meta = staticMetaObject;
    const int property = meta.indexOfProperty(Conf::table[setting.index].property);
    meta.property(property).notifySignal().invoke(this, Qt::DirectConnection);
    qInfo("got value %d", value);
}

ConfSetting *Device::settingWithId(int id)
{
    for (ConfSetting &s : settings) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}
