#include "abstractdevice.h"

#include <QMetaMethod>
#include <QMetaProperty>

void AbstractDevice::announceSetting(Conf::Index index)
{
    const QMetaObject &meta = staticMetaObject;
    const int property = meta.indexOfProperty(Conf::table[index].property);
    // A setting may be published in the settings list only.
    if (property >= 0)
        meta.property(property).notifySignal().invoke(this, Qt::DirectConnection);
    settingsList.announce(index);
}
