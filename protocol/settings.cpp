#include "device/device.h"

// Stores a device value in its record and announces the property change; it
// emits even when the value is unchanged.
template <int Index, void (Device::*Changed)()> void Device::applySetting(int value)
{
    settings[Index].value = value;
    emit(this->*Changed)();
}

void Device::initSettings()
{
    struct Initial
    {
        int id;
        int value;
        void (Device::*apply)(int);
    };
    static const Initial table[SettingCount] = {
        {27, 0, &Device::applySetting<SpeedH, &Device::confSpeedHChanged>},
        {28, 0, &Device::applySetting<SpeedV, &Device::confSpeedVChanged>},
        {29, 0, &Device::applySetting<Tremor, &Device::confTremorChanged>},
        {30, 0, &Device::applySetting<DoubleClick, &Device::confDoubleClickChanged>},
        {31, 0, &Device::applySetting<Buzzer, &Device::confBuzzerChanged>},
        {32, 0, &Device::applySetting<DoubleClickEnabled, &Device::confDoubleClickEnabledChanged>},
        {33, 0, &Device::applySetting<Gestures, &Device::confGesturesChanged>},
        {34, 1, &Device::applySetting<PowerSave, &Device::confPowerSaveChanged>},
        {35, 1, &Device::applySetting<VerticalDirection, &Device::confVerticalDirectionChanged>},
    };
    for (int i = 0; i < SettingCount; ++i) {
        settings[i].value = table[i].value;
        settings[i].fetched = false;
        settings[i].id = table[i].id;
        settings[i].apply = table[i].apply;
    }
    // The wearing side is optional: older devices do not offer it.
    settings[VerticalDirection].required = false;
}

void Device::gotValue(int value)
{
    applyDeviceValue(*pendingGet, value);
}

void Device::applyDeviceValue(ConfSetting &setting, int value)
{
    (this->*(setting.apply))(value);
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

int Device::confSpeedV() const
{
    return settings[SpeedV].value;
}

int Device::confSpeedH() const
{
    return settings[SpeedH].value;
}

int Device::confTremor() const
{
    return settings[Tremor].value;
}

int Device::confDoubleClick() const
{
    return settings[DoubleClick].value;
}

bool Device::confBuzzer() const
{
    return settings[Buzzer].value != 0;
}

bool Device::confGestures() const
{
    return settings[Gestures].value != 0;
}

bool Device::confDoubleClickEnabled() const
{
    return settings[DoubleClickEnabled].value != 0;
}

int Device::confPowerSave() const
{
    return settings[PowerSave].value;
}

int Device::confVerticalDirection() const
{
    return settings[VerticalDirection].value;
}
