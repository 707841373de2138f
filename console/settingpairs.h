#pragma once

#include "protocol/settingstable.h"

#include <string>
#include <utility>
#include <vector>

// The values that --set asks for, checked all before any is sent: a
// setting's document name, "=", and a whole number in its row's range.
struct SettingPairs
{
    // In the order given; empty when `problem` is set.
    std::vector<std::pair<Conf::Index, int>> values;
    // Why the pairs are refused, for standard error; empty when all are good.
    std::string problem;
};

SettingPairs parseSettingPairs(const std::vector<std::string> &pairs);
