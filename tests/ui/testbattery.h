#pragma once

#include "device/batterystate.h"

// The backend's battery state, for a test document to set as the battery
// monitor sets it: whether the level counts as low stays the state's own rule.
class TestBattery : public BatteryState
{
    Q_OBJECT

public:
    Q_INVOKABLE void show(int percent) { setLevel(percent); }
};
