#pragma once

#include "protocol/settingstable.h"

#include <QString>

namespace Conf {

// How a message names the setting at `index`, translated.
QString nameWords(Index index);

// A setting's value as a message says it, translated in the context "main":
// "55" for a slider, "on" or "off" for a switch, "left" or "right" for the
// side the device is worn on.
QString valueWords(Index index, int value);

} // namespace Conf
