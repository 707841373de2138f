#pragma once

#include "protocol/settingstable.h"
#include "scenario.h"

#include <QMap>

// A value for every setting such that neighbours in the fetch order differ,
// so a value that lands one setting late shows: those given, and each other
// setting at the lowest value of its range that differs from the one fetched
// before it and, where it can, from its starting value.
inline QMap<Conf::Index, int> distinctValues(const QMap<Conf::Index, int> &given = {})
{
    QMap<Conf::Index, int> values;
    int previous = -1;
    for (Conf::Index index : Conf::fetchOrder) {
        const Conf::Row &row = Conf::table[index];
        int value = given.value(index, -1);
        for (int v = row.minimum; value < 0 && v <= row.maximum; v += row.step) {
            if (v != previous && v != row.initial)
                value = v;
        }
        if (value < 0)
            value = previous == row.minimum ? row.minimum + row.step : row.minimum;
        values.insert(index, value);
        previous = value;
    }
    return values;
}

// A unit at `address` that holds `values`.
inline Scenario &holdingValues(Scenario &scenario, const QString &address,
                               const QMap<Conf::Index, int> &values)
{
    scenario.vuno(address);
    for (auto it = values.begin(); it != values.end(); ++it)
        scenario.setting(Conf::table[it.key()].id, it.value());
    return scenario;
}

// A unit at `address` whose neighbours in the fetch order hold different
// values, the speeds and the delay apart from each other too.
inline Scenario &holdingDistinctValues(Scenario &scenario, const QString &address)
{
    return holdingValues(scenario, address,
                         distinctValues({{Conf::Buzzer, 1},
                                         {Conf::SpeedH, 55},
                                         {Conf::SpeedV, 45},
                                         {Conf::Tremor, 2},
                                         {Conf::DoubleClick, 40},
                                         {Conf::DoubleClickEnabled, 1},
                                         {Conf::Gestures, 0},
                                         {Conf::PowerSave, 3},
                                         {Conf::VerticalDirection, 0}}));
}
