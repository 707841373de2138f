#include "vunogattlayout.h"

#include "bluez/uuids.h"

QList<GattServiceSpec> vunoGattLayout(const VunoSpec &spec)
{
    QList<GattServiceSpec> layout{
        {uuids::genericAccess, {{uuids::deviceName, {"read"}, {}}}, true}};
    if (spec.extraServices) {
        layout.append(
            {uuids::deviceInformation,
             {{uuids::manufacturerName, {"read"}, {}}, {uuids::firmwareRevision, {"read"}, {}}}});
        layout.append({uuids::battery,
                       {{uuids::batteryLevel, {"read", "notify"}, {uuids::clientConfiguration}}}});
    }
    if (spec.uartService) {
        QStringList writeFlags{"write-without-response"};
        if (spec.writeFlag)
            writeFlags.prepend(QStringLiteral("write"));
        QStringList notifyFlags{"notify"};
        if (spec.notifyReadable)
            notifyFlags.prepend(QStringLiteral("read"));
        layout.append({uuids::uartService,
                       {{uuids::uartWrite, writeFlags, {}},
                        {uuids::uartNotify, notifyFlags, {uuids::clientConfiguration}}}});
    }
    return layout;
}
