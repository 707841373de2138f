#pragma once

#include "protocol/rememberedsettings.h"

// Two whole sets of remembered settings that differ in every value.
namespace RememberedSamples {

inline RememberedSettings low()
{
    RememberedSettings s;
    for (const Conf::Row &row : Conf::table)
        s.values[row.index] = row.minimum;
    s.savedAt = QDateTime(QDate(2026, 11, 2), QTime(9, 30), Qt::UTC);
    return s;
}

inline RememberedSettings high()
{
    RememberedSettings s;
    for (const Conf::Row &row : Conf::table)
        s.values[row.index] = row.maximum;
    s.savedAt = QDateTime(QDate(2026, 12, 14), QTime(17, 5), Qt::UTC);
    return s;
}

} // namespace RememberedSamples
