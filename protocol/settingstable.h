#pragma once

#include <QtGlobal>

#include <array>
#include <iterator>
#include <string_view>

// The device's settings, one row each: the only list of them. Everything
// else that lists the settings (the records, the fetch order, the page's
// rows, the files, the test doubles) is derived from `Conf::table`, and the
// table is checked when it is compiled: a row left out, written twice,
// fetched or shown at another's place, or without its texts stops the build
// instead of leaving a zero-filled row behind.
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

// What the page offers for a setting, and how a value reads.
enum class Kind {
    // A free range; two captions name its ends.
    Slider,
    // A few whole steps; one caption names each, from the lowest up.
    SteppedSlider,
    // 0 off, 1 on.
    Switch,
    // 0 left, 1 right; two captions name the sides.
    SideSwitch,
};

// The most captions a row has: a stepped slider's steps.
inline constexpr int maxCaptions = 5;
using Captions = std::array<const char *, maxCaptions>;

// The source texts a setting is shown with, all of the translation context
// `textContext`; null where a row has none.
struct Texts
{
    // What the page's label says; a screen reader's name of the control.
    const char *label;
    // The tooltip; a screen reader's description.
    const char *explanation;
    // Under a slider; beside a side switch (the side for 0 first).
    Captions captions;
    // Why it does nothing while the setting that enables it is off.
    const char *disabledNote;
    // A stepped slider's tooltip over its handle, one per step.
    Captions stepTips;
};

inline constexpr const char *textContext = "Settings";

struct Row
{
    Index index;
    // Protocol id used in "get"/"set" commands.
    int id;
    // Its key in the remembered unit file, and the name of the Device
    // property that shows it, where Device has one (its notify signal then
    // announces a value too; the settings list shows every setting).
    const char *property;
    Kind kind;
    // What the page offers, in steps of `step`; the device's own value is
    // taken as it is.
    int minimum;
    int maximum;
    int step;
    // The value before the first fetch and after a link is cleared.
    int initial;
    // Older units do not offer it: a refusal to read it means "not offered"
    // and is not shown, and a tuning may leave it out. The others' refusals
    // are shown to the user.
    bool optional;
    // Place in the fetch, 0 first.
    int fetchPosition;
    // Place on the page, 0 first.
    int pagePosition;
    // The stem of its controls' object names on the page (its slider is
    // "<stem>Slider"), which the tests and the accessibility tools find.
    const char *pageName;
    // The room left after its row on the page, in the page's pixels: none
    // within a group of settings.
    int gapAfter;
    // The switch it means nothing without, or `Count`.
    Index enabledBy;
    // How a message names it: a source text of the context `textContext`.
    const char *name;
    // Its key in a tuning file a person reads and mails; never translated,
    // and never changed once released, or older files stop being read.
    const char *documentName;
    Texts texts;
};

// The buzzer is fetched first, then the rest by ascending id. The wearing
// side is optional: older devices do not offer it.
// One setting a block, its columns in the order of `Row`.
// clang-format off
inline constexpr Row table[] = {
    {SpeedH, 27, "confSpeedH", Kind::Slider, 0, 100, 1, 0, false, 1, 0, "speedH", 0, Count,
     QT_TRANSLATE_NOOP("Settings", "horizontal speed"), "horizontalSpeed",
     {QT_TRANSLATE_NOOP("Settings", "Horizontal sensitivity"),
      QT_TRANSLATE_NOOP("Settings", "Horizontal pointer speed"),
      {QT_TRANSLATE_NOOP("Settings", "Min"), QT_TRANSLATE_NOOP("Settings", "Max")},
      nullptr,
      {}}},
    {SpeedV, 28, "confSpeedV", Kind::Slider, 0, 100, 1, 0, false, 2, 1, "speedV", 30, Count,
     QT_TRANSLATE_NOOP("Settings", "vertical speed"), "verticalSpeed",
     {QT_TRANSLATE_NOOP("Settings", "Vertical sensitivity"),
      QT_TRANSLATE_NOOP("Settings", "Vertical pointer speed"),
      {QT_TRANSLATE_NOOP("Settings", "Min"), QT_TRANSLATE_NOOP("Settings", "Max")},
      nullptr,
      {}}},
    {Tremor, 29, "confTremor", Kind::SteppedSlider, 0, 4, 1, 0, false, 3, 2, "tremor", 20, Count,
     QT_TRANSLATE_NOOP("Settings", "tremor filter"), "tremorFilter",
     {QT_TRANSLATE_NOOP("Settings", "Tremor filter"),
      QT_TRANSLATE_NOOP("Settings", "The tremor filter reduces unwanted pointer movement "
                                    "caused by shaking."),
      {QT_TRANSLATE_NOOP("Settings", "Off"),
       QT_TRANSLATE_NOOP("Settings", "Low"),
       QT_TRANSLATE_NOOP("Settings", "Medium"),
       QT_TRANSLATE_NOOP("Settings", "High"),
       QT_TRANSLATE_NOOP("Settings", "Max")},
      nullptr,
      {}}},
    // Shown under its assistant's switch, which names and explains it.
    {DoubleClick, 30, "confDoubleClick", Kind::Slider, 0, 100, 1, 0, false, 4, 6, "doubleClick",
     20,
     DoubleClickEnabled,
     QT_TRANSLATE_NOOP("Settings", "double-click delay"), "doubleClickDelay",
     {QT_TRANSLATE_NOOP("Settings", "Double-click delay"),
      QT_TRANSLATE_NOOP("Settings", "The double-click assistant helps you perform a "
                                    "double-click more easily by stopping the cursor after "
                                    "the first click."),
      {QT_TRANSLATE_NOOP("Settings", "Short"), QT_TRANSLATE_NOOP("Settings", "Long")},
      QT_TRANSLATE_NOOP("Settings", "The delay is used only while the double-click assistant "
                                    "is on."),
      {}}},
    {Buzzer, 31, "confBuzzer", Kind::Switch, 0, 1, 1, 0, false, 0, 7, "buzzer", 20, Count,
     QT_TRANSLATE_NOOP("Settings", "buzzer"), "buzzer",
     {QT_TRANSLATE_NOOP("Settings", "Buzzer"),
      QT_TRANSLATE_NOOP("Settings", "The mouse has a buzzer that plays notification sounds to "
                                    "assist you in using the device."),
      {},
      nullptr,
      {}}},
    {DoubleClickEnabled, 32, "confDoubleClickEnabled", Kind::Switch, 0, 1, 1, 0, false, 5, 5,
     "doubleClick", 0, Count,
     QT_TRANSLATE_NOOP("Settings", "double-click assistant"), "doubleClickAssistant",
     {QT_TRANSLATE_NOOP("Settings", "Double-click assistant"),
      QT_TRANSLATE_NOOP("Settings", "The double-click assistant helps you perform a "
                                    "double-click more easily by stopping the cursor after "
                                    "the first click."),
      {},
      nullptr,
      {}}},
    {Gestures, 33, "confGestures", Kind::Switch, 0, 1, 1, 0, false, 6, 3, "gesture", 20, Count,
     QT_TRANSLATE_NOOP("Settings", "gestures"), "gestures",
     {QT_TRANSLATE_NOOP("Settings", "Gestures"),
      QT_TRANSLATE_NOOP("Settings", "Commonly used mouse features can be activated by "
                                    "gestures hands free."),
      {},
      nullptr,
      {}}},
    {PowerSave, 34, "confPowerSave", Kind::SteppedSlider, 1, 3, 1, 1, false, 7, 8, "power", 20,
     Count,
     QT_TRANSLATE_NOOP("Settings", "performance mode"), "performanceMode",
     {QT_TRANSLATE_NOOP("Settings", "Performance"),
      QT_TRANSLATE_NOOP("Settings", "Performance mode chooses between the best performance "
                                    "and the longest battery life."),
      {QT_TRANSLATE_NOOP("Settings", "Best performance"),
       QT_TRANSLATE_NOOP("Settings", "Balanced"),
       QT_TRANSLATE_NOOP("Settings", "Best battery life")},
      nullptr,
      {QT_TRANSLATE_NOOP("Settings", "Best performance"),
       QT_TRANSLATE_NOOP("Settings", "Good performance and battery life."),
       QT_TRANSLATE_NOOP("Settings", "Best battery life, automatic power off enabled")}}},
    {VerticalDirection, 35, "confVerticalDirection", Kind::SideSwitch, 0, 1, 1, 1, true, 8, 4,
     "position", 20,
     Count,
     QT_TRANSLATE_NOOP("Settings", "usage side"), "wearingSide",
     {QT_TRANSLATE_NOOP("Settings", "Usage side"),
      QT_TRANSLATE_NOOP("Settings", "Which side of your head Vuno X is worn."),
      {QT_TRANSLATE_NOOP("Settings", "Left"), QT_TRANSLATE_NOOP("Settings", "Right")},
      nullptr,
      {}}},
};
// clang-format on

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

// Each row has a place of its own (`&Row::fetchPosition`, `&Row::pagePosition`).
template <typename Table> constexpr bool placesDistinct(const Table &rows, int Row::*place)
{
    std::array<bool, Count> taken{};
    for (const Row &row : rows) {
        const int at = row.*place;
        if (at < 0 || at >= Count || taken[at])
            return false;
        taken[at] = true;
    }
    return true;
}

constexpr bool hasText(const char *text)
{
    return text != nullptr && text[0] != '\0';
}

// The captions given, which must come first.
constexpr int countOf(const Captions &captions)
{
    int count = 0;
    while (count < maxCaptions && hasText(captions[count]))
        ++count;
    for (int i = count; i < maxCaptions; ++i) {
        if (captions[i] != nullptr)
            return -1;
    }
    return count;
}

// The steps of a row's range: a stepped slider's caption count.
constexpr int stepsOf(const Row &row)
{
    return row.step > 0 ? (row.maximum - row.minimum) / row.step + 1 : 0;
}

// The page shows every setting by its name and explanation, and a message
// names it; none of these may be missing.
template <typename Table> constexpr bool textsWhole(const Table &rows)
{
    for (const Row &row : rows) {
        if (!hasText(row.name) || !hasText(row.texts.label) || !hasText(row.texts.explanation))
            return false;
    }
    return true;
}

// The page names each setting's controls by it.
template <typename Table> constexpr bool pageNamesGiven(const Table &rows)
{
    for (const Row &row : rows) {
        if (!hasText(row.pageName))
            return false;
    }
    return true;
}

constexpr bool captionsFit(const Row &row)
{
    const int captions = countOf(row.texts.captions);
    const int tips = countOf(row.texts.stepTips);
    switch (row.kind) {
    case Kind::Slider:
        return captions == 2 && tips == 0;
    case Kind::SteppedSlider:
        return captions == stepsOf(row) && (tips == 0 || tips == captions);
    case Kind::Switch:
        return captions == 0 && tips == 0;
    case Kind::SideSwitch:
        return captions == 2 && tips == 0;
    }
    return false;
}

// Each kind's captions: a slider's two ends, a stepped slider's one per
// step (and its tips, if any, one per step), a side switch's two sides.
template <typename Table> constexpr bool captionsFitKinds(const Table &rows)
{
    for (const Row &row : rows) {
        if (!captionsFit(row))
            return false;
    }
    return true;
}

constexpr bool rangeFits(const Row &row)
{
    if (row.minimum >= row.maximum || row.step <= 0 || (row.maximum - row.minimum) % row.step != 0)
        return false;
    if (row.initial < row.minimum || row.initial > row.maximum)
        return false;
    const bool onOff = row.kind == Kind::Switch || row.kind == Kind::SideSwitch;
    return !onOff || (row.minimum == 0 && row.maximum == 1);
}

template <typename Table> constexpr bool rangesFit(const Table &rows)
{
    for (const Row &row : rows) {
        if (!rangeFits(row))
            return false;
    }
    return true;
}

// A setting enabled by another is enabled by a switch, and says why it does
// nothing while that is off.
template <typename Table> constexpr bool enablersAreSwitches(const Table &rows)
{
    for (const Row &row : rows) {
        if (row.enabledBy == Count) {
            if (row.texts.disabledNote != nullptr)
                return false;
            continue;
        }
        if (row.enabledBy < 0 || row.enabledBy >= Count || row.enabledBy == row.index ||
            rows[row.enabledBy].kind != Kind::Switch || !hasText(row.texts.disabledNote))
            return false;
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
    static_assert(placesDistinct(Table, &Row::fetchPosition),
                  "settings table: two rows share a fetch position");
    static_assert(documentNamesDistinct(Table),
                  "settings table: a document name is empty or used twice");
    static_assert(placesDistinct(Table, &Row::pagePosition),
                  "settings table: two rows share a page position");
    static_assert(textsWhole(Table), "settings table: a row has no name, label or explanation");
    static_assert(pageNamesGiven(Table), "settings table: a row has no page name");
    static_assert(captionsFitKinds(Table),
                  "settings table: a row's captions do not fit its kind or steps");
    static_assert(rangesFit(Table), "settings table: a row's range, step or start value is wrong");
    static_assert(enablersAreSwitches(Table),
                  "settings table: a row is enabled by no switch, or says not why");
};

// The indices in the order of one of the rows' places (`&Row::fetchPosition`,
// `&Row::pagePosition`).
template <const auto &Table> constexpr std::array<Index, Count> orderOf(int Row::*place)
{
    static_assert(sizeof(Checked<Table>) != 0);
    std::array<Index, Count> order{};
    for (const Row &row : Table)
        order[row.*place] = row.index;
    return order;
}

static_assert(sizeof(Checked<table>) != 0);
// The indices in the order the fetch asks for them.
inline constexpr std::array<Index, Count> fetchOrder = orderOf<table>(&Row::fetchPosition);
// The indices in the order the page shows them.
inline constexpr std::array<Index, Count> pageOrder = orderOf<table>(&Row::pagePosition);

} // namespace Conf
