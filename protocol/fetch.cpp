#include "device/device.h"
#include "protocol/message.h"

#include <QTimer>

void Device::fetchNext()
{
    if (fetchTimer->isActive())
        fetchTimer->stop();
    if (!connected) {
        qInfo("fetch not connected");
        return;
    }
    // The buzzer first, then the rest by ascending id.
    static const SettingIndex order[SettingCount] = {Buzzer,   SpeedH,      SpeedV,
                                                     Tremor,   DoubleClick, DoubleClickEnabled,
                                                     Gestures, PowerSave,   VerticalDirection};
    for (SettingIndex index : order) {
        ConfSetting &s = settings[index];
        if (s.fetched)
            continue;
        pendingGet = &s;
        fetchTimer->start(1000);
        txWrite(Message::getCommand(s.id));
        return;
    }
    connecting = false;
    loadDone = true;
    emit loadDoneChanged();
    updateSpinner();
}

void Device::fetchTimerSlot()
{
    if (fetchRetries > 3) {
        reportError(QT_TRANSLATE_NOOP("main", "Error getting Vuno configs"));
        return;
    }
    qInfo("fetch retry %i", fetchRetries);
    ++fetchRetries;
    fetchNext();
}
