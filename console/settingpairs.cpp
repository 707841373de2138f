/*
 * Turns NAME=VALUE words into setting indexes and numbers, all or nothing: the first bad pair
 * returns through refused(), which drops the pairs already read.
 */
#include "console/settingpairs.h"

#include <charconv>

namespace {

SettingPairs refused(std::string problem)
{
    return {{}, std::move(problem)};
}

std::string knownNames()
{
    std::string names;
    for (const Conf::Row &row : Conf::table)
        names += std::string(names.empty() ? "" : ", ") + row.documentName;
    return names;
}

} // namespace

SettingPairs parseSettingPairs(const std::vector<std::string> &pairs)
{
    SettingPairs parsed;
    for (const std::string &pair : pairs) {
        // Splits at the first "=", so a=1=2 has the value 1=2, which the number check refuses.
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            return refused("'" + pair + "' is not NAME=VALUE");
        const std::string name = pair.substr(0, equals);
        const std::string text = pair.substr(equals + 1);
        const Conf::Row *row = Conf::rowWithDocumentName(name);
        if (!row)
            return refused("'" + name + "' is not a setting; the settings are " + knownNames());
        for (const auto &[index, value] : parsed.values) {
            if (index == row->index)
                return refused("'" + name + "' is given twice");
        }
        int value = 0;
        const char *end = text.data() + text.size();
        // from_chars skips no spaces and takes no plus sign, and reports a number too big for int
        // as an error. It stops quietly at the first other character, so 3x parses as 3 and only
        // stop != end refuses it.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || stop != end || value < row->minimum ||
            value > row->maximum)
            return refused("'" + name + "' is " + (text.empty() ? "empty" : "'" + text + "'") +
                           "; it must be a whole number from " + std::to_string(row->minimum) +
                           " to " + std::to_string(row->maximum));
        parsed.values.emplace_back(row->index, value);
    }
    return parsed;
}
