#include "bluetoothhost.h"
#include "device.h"
#include "hostwatch.h"

#include <QTimer>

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
    if (searchTimer->isActive() || loadDone || retryPending || (connected && !setupFailed))
        return;
    hostWatch->renew();
    waitingForPower = BluetoothHost::isPoweredOff();
    // A list being shown is kept current; the schedule's longer waits are for
    // a window with nothing to show.
    searchTimer->start(choosing ? listRefreshMs : schedule.next());
    showCountdown();
}

void Device::searchByItself()
{
    // With the adapter still off the clock only checks that it is still
    // there to be switched on; its coming on leads on.
    if (waitingForPower && BluetoothHost::isPoweredOff()) {
        hostWatch->renew();
        searchTimer->start(schedule.next());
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
    searchTimer->stop();
    countdownTimer->stop();
    waitingForPower = false;
    showCountdown();
}

// The clock wakes the program only when the shown number changes: a
// waiting window should cost next to nothing.
void Device::showCountdown()
{
    int seconds = -1;
    if (searchTimer->isActive() && !waitingForPower) {
        const CountdownStep step =
            countdownStep(searchTimer->remainingTime(), searchTimer->interval());
        seconds = step.seconds;
        if (step.nextInMs > 0)
            countdownTimer->start(step.nextInMs);
    }
    if (seconds == secondsToSearch)
        return;
    secondsToSearch = seconds;
    emit searchAgainInChanged();
}
