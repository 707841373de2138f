#pragma once

#include "protocol/settingsexchange.h"

// Reaches SettingsExchange's records for unit tests that check what a stored
// value does without a device link.
struct ExchangeProbe
{
    static ConfSetting &setting(SettingsExchange &e, Conf::Index index)
    {
        return e.settings[index];
    }
    // As if the device had answered a "get" of that setting with `value`.
    static void storeDeviceValue(SettingsExchange &e, Conf::Index index, int value)
    {
        e.applyDeviceValue(e.settings[index], value);
    }
};
