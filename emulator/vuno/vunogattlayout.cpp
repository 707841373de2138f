/*
 * Builds the list of GATT services from the switches in the setup. Generic access is always
 * present, and the other services are appended only when enabled.
 */
#include "vunogattlayout.h"

#include "bluez/uuids.h"

QList<GattServiceLayout> vunoGattLayout(const VunoSetup &setup)
{
    QList<GattServiceLayout> layout{
        {uuids::genericAccess, {{uuids::deviceName, {"read"}, {}}}, true}};
    if (setup.deviceInformation)
        layout.append(
            {uuids::deviceInformation,
             {{uuids::manufacturerName, {"read"}, {}}, {uuids::firmwareRevision, {"read"}, {}}}});
    if (setup.batteryService)
        layout.append({uuids::battery,
                       {{uuids::batteryLevel, {"read", "notify"}, {uuids::clientConfiguration}}}});
    if (setup.uartService) {
        // By default the flags become "write" and "write-without-response"; with writeFlag off
        // only the second remains.
        QStringList writeFlags{"write-without-response"};
        if (setup.writeFlag)
            writeFlags.prepend(QStringLiteral("write"));
        // Notifying is always offered, and notifyReadable only decides whether "read" is listed
        // before it.
        QStringList notifyFlags{"notify"};
        if (setup.notifyReadable)
            notifyFlags.prepend(QStringLiteral("read"));
        layout.append({uuids::uartService,
                       {{uuids::uartWrite, writeFlags, {}},
                        {uuids::uartNotify, notifyFlags, {uuids::clientConfiguration}}}});
    }
    return layout;
}
