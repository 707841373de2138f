#include "device/device.h"
#include "protocol/message.h"

#include <QTimer>

void Device::writeSetting(SettingIndex index, int value)
{
    if (settings[index].value == value)
        return;
    pendingSet = &settings[index];
    sendSet(value);
}

void Device::sendSet(int value)
{
    // No change signal: the control the user moved already shows the value.
    pendingSet->value = value;
    updateTimer->start(1000);
    txWrite(Message::setCommand(pendingSet->id, value));
}

void Device::updateTimerSlot()
{
    reportError(QT_TRANSLATE_NOOP("main", "Update error, is Vuno connected?"));
}

void Device::setConfSpeedV(int value)
{
    writeSetting(SpeedV, value);
}

void Device::setConfSpeedH(int value)
{
    writeSetting(SpeedH, value);
}

void Device::setConfTremor(int value)
{
    writeSetting(Tremor, value);
}

void Device::setConfDoubleClick(int value)
{
    writeSetting(DoubleClick, value);
}

void Device::setConfBuzzer(bool value)
{
    writeSetting(Buzzer, value ? 1 : 0);
}

void Device::setConfGestures(bool value)
{
    writeSetting(Gestures, value ? 1 : 0);
}

void Device::setConfDoubleClickEnabled(bool value)
{
    writeSetting(DoubleClickEnabled, value ? 1 : 0);
}

void Device::setConfPowerSave(int value)
{
    writeSetting(PowerSave, value);
}

void Device::setConfVerticalDirection(int value)
{
    writeSetting(VerticalDirection, value);
}
