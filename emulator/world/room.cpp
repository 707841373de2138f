/*
 * Moves devices out of and back into radio range, on request or by a timer set when the device was
 * added. Leaving starts, unless the system holds the device, a second timer that takes it off the
 * bus. Coming back schedules a new appearance if the adapter is scanning for it and its object is
 * gone.
 */
#include "emulatedworld.h"

#include "bluez/deviceobject.h"
#include "bus/objectmanager.h"
#include "model/eventlog.h"

#include <QTimer>

bool EmulatedWorld::setInRange(const QString &address, bool inRange, QString *error)
{
    DeviceObject *found = device(address, error);
    if (!found)
        return false;
    if (found->isInRange() == inRange) {
        *error = inRange ? QStringLiteral("%1 is in range already").arg(address)
                         : QStringLiteral("%1 is out of range already").arg(address);
        return false;
    }
    found->setInRange(inRange);
    if (!inRange)
        forgetLater(found);
    else if (adapterPresent() && isScanned(found) && !m_objects->contains(found->path()))
        scheduleAppearance(found);
    return true;
}

void EmulatedWorld::leaveRoomLater(DeviceObject *device)
{
    const int delay = device->setup().leaveAfterMs;
    // Zero means the unit stays until setInRange sends it away.
    if (delay <= 0)
        return;
    QTimer::singleShot(delay, Qt::PreciseTimer, device, [this, device] {
        if (!device->isInRange())
            return;
        device->setInRange(false);
        forgetLater(device);
    });
}

// What bluetoothd keeps of a device it no longer hears: nothing, once the
// temporary timeout has passed, unless the device is paired.
void EmulatedWorld::forgetLater(DeviceObject *device)
{
    if (device->setup().connection.heldBySystem)
        return;
    QTimer::singleShot(m_temporaryTimeoutMs, Qt::PreciseTimer, device, [this, device] {
        // The timer is not cancelled on return: with a timeout of 30000 ms, a unit back after
        // 10000 is found in range and kept.
        if (device->isInRange() || device->isLinkUp() || !m_objects->contains(device->path()))
            return;
        device->leaveBus();
        m_log->record(QStringLiteral("device-forgotten"),
                      {{QStringLiteral("device"), device->address()}});
    });
}
