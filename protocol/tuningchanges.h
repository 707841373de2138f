#pragma once

#include "protocol/settingstable.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What putting one tuning on a unit would change. Pure: no Device.
namespace TuningChanges {

using Values = std::array<std::optional<int>, Conf::Count>;

struct Change
{
    Conf::Index index;
    int from;
    int to;
    bool operator==(const Change &other) const
    {
        return index == other.index && from == other.from && to == other.to;
    }
};

// The settings `wanted` holds with another value than `now`, in the order
// of the settings table; one either side does not have is left alone.
std::vector<Change> between(const Values &now, const Values &wanted);

// For the user, translated in the context "main": "Tremor filter 0 → 3;
// horizontal speed 50 → 60". Empty when nothing would change.
QString describe(const std::vector<Change> &changes);

} // namespace TuningChanges
