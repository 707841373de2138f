#include "bluetoothhost.h"
#include "device.h"
#include "hostwatch.h"

namespace {
constexpr int listRefreshMs = 5000;
} // namespace

// After an outcome that leaves no device loaded the window searches again by
// itself, on the schedule's waits, for users who cannot press the banner:
// the device they would press it with is the one that is gone.
void Device::awaitNextSearch()
{
    // One outcome may bring several messages; the first sets the wait. A
    // pending reconnection is the retry already, and a link that is up and
    // usable is not searched away.
    if (clock.isWaiting() || loadDone || retryPending || (connected && !setupFailed))
        return;
    hostWatch->renew();
    waitingForPower = BluetoothHost::isPoweredOff();
    // A list being shown is kept current; the schedule's longer waits are for
    // a window with nothing to show.
    clock.start(choosing ? listRefreshMs : schedule.next(), !waitingForPower);
}

void Device::searchByItself()
{
    // With the adapter still off the clock only checks that it is still
    // there to be switched on; its coming on leads on.
    if (waitingForPower && BluetoothHost::isPoweredOff()) {
        hostWatch->renew();
        clock.start(schedule.next(), false);
        return;
    }
    stopWaiting();
    search();
}

// The stack reports what the wait was for: no reason to wait longer.
void Device::searchNow(const char *reason)
{
    qInfo("searching at once: %s", reason);
    stopWaiting();
    search();
}

void Device::stopWaiting()
{
    waitingForPower = false;
    clock.stop();
}
