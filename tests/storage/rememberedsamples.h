#pragma once

#include "storage/rememberedsettings.h"

// Two whole sets of remembered settings that differ in every value.
namespace RememberedSamples {

// Every setting at one end of its row's range.
inline RememberedSettings allAt(int Conf::Row::*end, const QDateTime &savedAt)
{
    RememberedSettings s;
    for (const Conf::Row &row : Conf::table)
        s.values[row.index] = row.*end;
    s.savedAt = savedAt;
    return s;
}

inline RememberedSettings low()
{
    return allAt(&Conf::Row::minimum, QDateTime(QDate(2026, 11, 2), QTime(9, 30), Qt::UTC));
}

inline RememberedSettings high()
{
    return allAt(&Conf::Row::maximum, QDateTime(QDate(2026, 12, 14), QTime(17, 5), Qt::UTC));
}

} // namespace RememberedSamples
