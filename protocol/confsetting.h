#pragma once

#include "protocol/settingstable.h"

// One device setting as the backend mirrors it.
struct ConfSetting
{
    // What the page shows: the user's latest choice while its "set" is on its way.
    int value = 0;
    // The value the device last reported or accepted: where a change it did
    // not take goes back to.
    int confirmed = 0;
    // Read from the device since the table was last initialised.
    bool fetched = false;
    // Protocol id used in "get"/"set" commands.
    int id = 0;
    // Its row in the settings table, which names the property it shows in.
    Conf::Index index = Conf::SpeedH;
    // Whether a refusal by the device for this setting is shown to the user.
    bool required = true;
};
