#pragma once

#include "bluez/peripheral.h"
#include "model/scenario.h"

// The services a Vuno X presents, shaped by the scenario's "gatt" section.
QList<GattServiceLayout> vunoGattLayout(const VunoSetup &setup);
