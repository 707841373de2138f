#pragma once

#include "protocol/settingstable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The settings last known to be on one device, kept between sessions so that
// a wearer's tuning can be put back after a reset. Pure: no Device, no timers.
struct RememberedSettings
{
    // One per row of the settings table; empty where the device does not
    // offer the setting or reported a value outside the page's range.
    std::array<std::optional<int>, Conf::Count> values{};
    // When these values were last seen on the device.
    QDateTime savedAt;
    // The name of the tuning last applied to the device from the window's
    // named tunings; empty when none was.
    QString appliedTuning;

    bool operator==(const RememberedSettings &other) const
    {
        return values == other.values && savedAt == other.savedAt &&
               appliedTuning == other.appliedTuning;
    }
};

// What this computer remembers of a unit itself, beside its settings, for the
// list of units to choose from. Each part is optional: a file written before
// they were kept has neither.
struct RememberedUnit
{
    // The last battery reading, in percent.
    std::optional<int> battery;
    // When the unit was last loaded here (or, while loaded, last written).
    QDateTime lastUsed;

    bool operator==(const RememberedUnit &other) const
    {
        return battery == other.battery && lastUsed == other.lastUsed;
    }
};

namespace RememberedFile {

// What reading a device's file found.
struct Loaded
{
    // Bad: not a file of ours at all (not whole, not JSON, no time, not a
    // regular file); Found: a file of ours, whose good values are taken.
    enum Kind { Missing, Bad, Found };
    Kind kind = Missing;
    RememberedSettings settings;
    // Taken value by value, from a Bad file too as long as it is JSON.
    RememberedUnit unit;
    // Why a Bad file was not taken, or which values of a Found one were
    // left out, for the log.
    QString problem;
};

// The file of the device with `address` ("F4:12:FA:6C:3B:01") in `folder`.
QString path(const QString &folder, const QString &address);

// The unit's parts are written only where known.
QByteArray serialise(const RememberedSettings &settings, const RememberedUnit &unit = {});
// Takes a whole file with its time; each value on its own: one missing, of
// the wrong type or outside its row's range is left out, the others kept.
// The unit's parts are optional: absent is no problem, one that makes no
// sense is left out alone. Fields it does not know are passed over.
Loaded parse(const QByteArray &text);

// Only a regular file in the devices' folder is read, at most a few KiB.
Loaded read(const QString &filePath);
// Replaces the file at once or not at all (see DurableFile): a failure at any
// step keeps the last good file. Returns an empty text or why it failed.
QString write(const QString &filePath, const RememberedSettings &settings,
              const RememberedUnit &unit = {});
// Moves a Bad file aside before it is replaced; returns where it went.
QString keepAside(const QString &filePath);

} // namespace RememberedFile
