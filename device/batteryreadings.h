#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the device's standard services report, checked before it is shown:
// the values come from the device and are taken only in their defined form.
namespace BatteryReadings {

// The Battery Level characteristic: one byte, the charge in percent (0–100).
std::optional<int> level(const QByteArray &value);

// The Firmware Revision String: short printable UTF-8 text. The NULs some
// firmware sends after it, as if it were a C string, are not part of it.
std::optional<QString> firmwareRevision(const QByteArray &value);

} // namespace BatteryReadings
