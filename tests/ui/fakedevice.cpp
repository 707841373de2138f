/*
 * Keeps the published values in one map by name, which the getters read, and changes it from two
 * sides. What a test passes to update() is stored and announced but not logged, while writes from
 * the documents go through record(), which stores and logs them and leaves any signal to its
 * caller. The map starts from idleState(), and update() takes no name that is missing from it.
 */
#include "fakedevice.h"

#include "protocol/settingstable.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>

namespace {

// A backend that has not found anything yet, with the settings table's
// start values.
QVariantMap idleState()
{
    QVariantMap state = {
        {"errorMsg", QString()},    {"showSpinner", false},  {"scanning", false},
        {"connected", false},       {"connecting", false},   {"loadDone", false},
        {"controllerError", false}, {"searchAgainIn", -1},   {"units", QVariantList()},
        {"choosing", false},        {"unitName", QString()}, {"unitAddress", QString()},
    };
    // The settings need their keys here too: update() ends the program on a name the map lacks.
    for (const Conf::Row &row : Conf::table)
        state.insert(row.property, row.initial);
    return state;
}

// Null for a name that is no setting, which update() uses to tell settings from other properties.
const Conf::Row *rowNamed(const QString &name)
{
    const auto found =
        std::find_if(std::begin(Conf::table), std::end(Conf::table),
                     [&name](const Conf::Row &row) { return name == QLatin1String(row.property); });
    return found == std::end(Conf::table) ? nullptr : found;
}

bool isSetting(const QString &name)
{
    return rowNamed(name) != nullptr;
}

} // namespace

QVariantMap FakeDevice::loadedSample()
{
    return {
        {"connected", true},
        {"loadDone", true},
        {"confSpeedH", 62},
        {"confSpeedV", 45},
        {"confTremor", 2},
        {"confDoubleClick", 30},
        {"confGestures", true},
        {"confDoubleClickEnabled", false},
        {"confBuzzer", true},
        {"confPowerSave", 2},
        {"confVerticalDirection", 0},
        {"unitName", QStringLiteral("Vuno X")},
        {"unitAddress", QStringLiteral("F4:12:FA:6C:3B:01")},
    };
}

QVariantMap FakeDevice::settingRange(const QString &property) const
{
    if (const Conf::Row *row = rowNamed(property))
        return {{"minimum", row->minimum}, {"maximum", row->maximum}};
    qFatal("FakeDevice::settingRange: no setting %s", qPrintable(property));
}

FakeDevice::FakeDevice(QObject *parent) : state(idleState())
{
    setParent(parent);
}

void FakeDevice::update(const QVariantMap &values)
{
    // The map is walked in key order and each value is announced before the next is stored. With
    // loadedSample() the conf settings come before connected, and connected before loadDone, so a
    // handler can see a state that is only partly updated.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = metaObject()->indexOfProperty(it.key().toLatin1().constData());
        // A misspelt name in a test must fail loudly, not pass unnoticed. A
        // setting may be published in the settings list only.
        if (!state.contains(it.key()) || (index < 0 && !isSetting(it.key())))
            qFatal("FakeDevice::update: no property %s", qPrintable(it.key()));
        state.insert(it.key(), it.value());
        if (const Conf::Row *setting = rowNamed(it.key())) {
            announceSetting(setting->index);
            continue;
        }
        // The signal goes out even if the value is the same as before; a property without a notify
        // signal changes silently.
        const QMetaMethod changed =
            index < 0 ? QMetaMethod() : metaObject()->property(index).notifySignal();
        if (changed.isValid())
            changed.invoke(this);
    }
}

// Recorded as the property's own setter records it: a switch as true or false.
void FakeDevice::writeSetting(Conf::Index index, int value)
{
    const char *name = Conf::table[index].property;
    QVariant written(value);
    // record() logs the value's text, so the type has to be settled first: 1 for a bool property
    // is logged as "true", while a setting without a property stays a number.
    if (const int property = metaObject()->indexOfProperty(name); property >= 0)
        written.convert(metaObject()->property(property).metaType());
    record(name, written);
}

void FakeDevice::reset()
{
    // Handlers of these signals may write back, so the log is emptied only afterwards.
    update(idleState());
    log.clear();
    discoveryCount = 0;
}

void FakeDevice::setError(const QString &text)
{
    record("errorMsg", text);
    emit errorMsgChanged();
}

void FakeDevice::startDeviceDiscovery()
{
    ++discoveryCount;
    log.append(QStringLiteral("startDeviceDiscovery()"));
}

void FakeDevice::tryAgain()
{
    log.append(QStringLiteral("tryAgain()"));
}

void FakeDevice::chooseUnit(const QString &address)
{
    log.append(QStringLiteral("chooseUnit(%1)").arg(address));
}

void FakeDevice::showUnits()
{
    log.append(QStringLiteral("showUnits()"));
}

void FakeDevice::record(const char *name, const QVariant &value)
{
    state.insert(name, value);
    log.append(QString::fromLatin1(name) + QLatin1Char('=') + value.toString());
}
