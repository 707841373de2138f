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

namespace RememberedFile {

// What reading a device's file found.
struct Loaded
{
    // Bad: not a file of ours at all (not whole, not JSON, no time, not a
    // regular file); Found: a file of ours, whose good values are taken.
    enum Kind { Missing, Bad, Found };
    Kind kind = Missing;
    RememberedSettings settings;
    // Why a Bad file was not taken, or which values of a Found one were
    // left out, for the log.
    QString problem;
};

// The file of the device with `address` ("F4:12:FA:6C:3B:01") in `folder`.
QString path(const QString &folder, const QString &address);

QByteArray serialise(const RememberedSettings &settings);
// Takes a whole file with its time; each value on its own: one missing, of
// the wrong type or outside its row's range is left out, the others kept.
Loaded parse(const QByteArray &text);

// Only a regular file in the devices' folder is read, at most a few KiB.
Loaded read(const QString &filePath);
// Replaces the file at once or not at all (see DurableFile): a failure at any
// step keeps the last good file. Returns an empty text or why it failed.
QString write(const QString &filePath, const RememberedSettings &settings);
// Moves a Bad file aside before it is replaced; returns where it went.
QString keepAside(const QString &filePath);

} // namespace RememberedFile
