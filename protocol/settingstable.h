#pragma once

#include <array>
#include <iterator>
#include <string_view>

// The device's settings, one row each. Everything else that lists the
// settings (the record table, the fetch order, the test double's start
// values) is derived from `Conf::table`, and the table is checked when it is
// compiled: a row left out, written twice or fetched at another's position
// stops the build instead of leaving a zero-filled row behind.
namespace Conf {

// Positions in the table, ascending by protocol id.
enum Index {
    SpeedH,
    SpeedV,
    Tremor,
    DoubleClick,
    Buzzer,
    DoubleClickEnabled,
    Gestures,
    PowerSave,
    VerticalDirection,
    Count
};

struct Row
{
    Index index;
    // Protocol id used in "get"/"set" commands.
    int id;
    // The Device property that shows it; its notify signal announces a value.
    const char *property;
    // What the page offers; the device's own value is taken as it is.
    int minimum;
    int maximum;
    // The value before the first fetch and after a link is cleared.
    int initial;
    // Whether a refusal by the device for this setting is shown to the user.
    bool required;
    // Place in the fetch, 0 first.
    int fetchPosition;
    // How a message names it: a source text of the translation context "main".
    const char *name;
    // Its key in a tuning file a person reads and mails; never translated,
    // and never changed once released, or older files stop being read.
    const char *documentName;
};

// The buzzer is fetched first, then the rest by ascending id. The wearing
// side is optional: older devices do not offer it.
inline constexpr Row table[] = {
    {SpeedH, 27, "confSpeedH", 0, 100, 0, true, 1, "horizontal speed", "horizontalSpeed"},
    {SpeedV, 28, "confSpeedV", 0, 100, 0, true, 2, "vertical speed", "verticalSpeed"},
    {Tremor, 29, "confTremor", 0, 4, 0, true, 3, "tremor filter", "tremorFilter"},
    {DoubleClick, 30, "confDoubleClick", 0, 100, 0, true, 4, "double-click delay",
     "doubleClickDelay"},
    {Buzzer, 31, "confBuzzer", 0, 1, 0, true, 0, "buzzer", "buzzer"},
    {DoubleClickEnabled, 32, "confDoubleClickEnabled", 0, 1, 0, true, 5, "double-click assistant",
     "doubleClickAssistant"},
    {Gestures, 33, "confGestures", 0, 1, 0, true, 6, "gestures", "gestures"},
    {PowerSave, 34, "confPowerSave", 1, 3, 1, true, 7, "performance mode", "performanceMode"},
    {VerticalDirection, 35, "confVerticalDirection", 0, 1, 1, false, 8, "usage side",
     "wearingSide"},
};

// The row a tuning file or the command line names, or null.
constexpr const Row *rowWithDocumentName(std::string_view name)
{
    for (const Row &row : table) {
        if (name == row.documentName)
            return &row;
    }
    return nullptr;
}

template <typename Table> constexpr bool rowsInIndexOrder(const Table &rows)
{
    for (int i = 0; i < int(std::size(rows)); ++i) {
        if (rows[i].index != i || rows[i].property == nullptr)
            return false;
    }
    return true;
}

template <typename Table> constexpr bool idsAscending(const Table &rows)
{
    for (int i = 0; i < int(std::size(rows)); ++i) {
        if (rows[i].id <= 0 || (i > 0 && rows[i].id <= rows[i - 1].id))
            return false;
    }
    return true;
}

constexpr bool sameText(const char *a, const char *b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A tuning file finds each setting by this name, so two rows may not share one.
template <typename Table> constexpr bool documentNamesDistinct(const Table &rows)
{
    for (int i = 0; i < int(std::size(rows)); ++i) {
        if (rows[i].documentName == nullptr || rows[i].documentName[0] == '\0')
            return false;
        for (int j = 0; j < i; ++j) {
            if (sameText(rows[i].documentName, rows[j].documentName))
                return false;
        }
    }
    return true;
}

template <typename Table> constexpr bool fetchPositionsDistinct(const Table &rows)
{
    std::array<bool, Count> taken{};
    for (const Row &row : rows) {
        if (row.fetchPosition < 0 || row.fetchPosition >= Count || taken[row.fetchPosition])
            return false;
        taken[row.fetchPosition] = true;
    }
    return true;
}

// Instantiated for a table, stops the build if the table is not whole.
template <const auto &Table> struct Checked
{
    static_assert(std::size(Table) == Count, "settings table: not one row per setting");
    static_assert(rowsInIndexOrder(Table),
                  "settings table: a row is missing or written twice (row i must be setting i)");
    static_assert(idsAscending(Table), "settings table: ids must ascend");
    static_assert(fetchPositionsDistinct(Table), "settings table: two rows share a fetch position");
    static_assert(documentNamesDistinct(Table),
                  "settings table: a document name is empty or used twice");
};

template <const auto &Table> constexpr std::array<Index, Count> fetchOrderOf()
{
    static_assert(sizeof(Checked<Table>) != 0);
    std::array<Index, Count> order{};
    for (const Row &row : Table)
        order[row.fetchPosition] = row.index;
    return order;
}

static_assert(sizeof(Checked<table>) != 0);
// The indices in the order the fetch asks for them.
inline constexpr std::array<Index, Count> fetchOrder = fetchOrderOf<table>();

} // namespace Conf
