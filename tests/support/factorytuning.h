#pragma once

#include "model/vunofirmware.h"
#include "storage/rememberedsettings.h"

// The emulated device's factory values in the settings table's rows, with
// the horizontal speed and the tremor filter as given.
inline RememberedSettings factoryTuning(int speed, int tremor)
{
    RememberedSettings tuning;
    const QMap<int, int> factory = VunoFirmware::factorySettings();
    for (const Conf::Row &row : Conf::table) {
        if (factory.contains(row.id))
            tuning.values[row.index] = factory.value(row.id);
    }
    tuning.values[Conf::SpeedH] = speed;
    tuning.values[Conf::Tremor] = tremor;
    return tuning;
}
