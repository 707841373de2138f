#include "device/device.h"

#include <QTimer>

void Device::fetchNext()
{
    if (fetchTimer->isActive())
        fetchTimer->stop();
    if (!connected) {
        qInfo("fetch not connected");
        return;
    }
    for (Conf::Index index : Conf::fetchOrder) {
        ConfSetting &s = settings[index];
        if (s.fetched)
            continue;
        if (pendingGet != &s && !replies.idle()) {
            // An answer still due could not be told from the next one's: the
            // request waits until it came or was given up.
            pendingGet = nullptr;
            qInfo("fetch waits for %d answers", int(replies.waiting()));
            return;
        }
        pendingGet = &s;
        requestPending();
        return;
    }
    connecting = false;
    loadDone = true;
    emit loadDoneChanged();
    updateSpinner();
}

// A slow device widens the answer window, and the repeats with it.
void Device::requestPending()
{
    fetchTimer->start(replies.answerWindowMs());
    send({ReplyMatcher::Kind::Get, pendingGet->id, 0});
}

void Device::settleGet()
{
    pendingGet->fetched = true;
    pendingGet = nullptr;
    fetchRetries = 0;
    fetchNext();
}

void Device::resumeFetchIfWaiting()
{
    if (connected && !loadDone && !pendingGet && replies.idle())
        fetchNext();
}

void Device::fetchTimerSlot()
{
    if (fetchRetries > 3) {
        // The link is up but the settings cannot be read: the banner's click
        // drops it and searches again.
        failSetup(QT_TRANSLATE_NOOP("main", "Error getting Vuno configs"));
        return;
    }
    qInfo("fetch retry %i", fetchRetries);
    ++fetchRetries;
    fetchNext();
}
