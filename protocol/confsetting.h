#pragma once

class Device;

// One device setting as the backend mirrors it.
struct ConfSetting
{
    int value = 0;
    // Read from the device since the table was last initialised.
    bool fetched = false;
    // Protocol id used in "get"/"set" commands.
    int id = 0;
    // Stores a value in this record and announces the property change.
    void (Device::*apply)(int) = nullptr;
    // Whether a refusal by the device for this setting is shown to the user.
    bool required = true;
};
