#include "unitsightings.h"

#include <QBluetoothAddress>

namespace {
// About a metre or two from a typical adapter; weaker is across the room.
constexpr qint16 nearFromDbm = -65;
} // namespace

void UnitSightings::add(const QBluetoothDeviceInfo &info, bool held)
{
    for (Unit &unit : seen) {
        if (unit.info.address() == info.address()) {
            unit = {info, held};
            return;
        }
    }
    seen.append({info, held});
}

std::optional<UnitSightings::Unit> UnitSightings::find(const QString &address) const
{
    const QBluetoothAddress wanted(address);
    for (const Unit &unit : seen) {
        if (unit.info.address() == wanted)
            return unit;
    }
    return std::nullopt;
}

std::optional<UnitSightings::Unit> UnitSightings::onlyHeld() const
{
    std::optional<Unit> held;
    for (const Unit &unit : seen) {
        if (!unit.held)
            continue;
        if (held)
            return std::nullopt;
        held = unit;
    }
    return held;
}

UnitSightings::Outcome UnitSightings::outcome(bool listAsked) const
{
    if (seen.isEmpty())
        return Outcome::NoneFound;
    if (listAsked)
        return Outcome::Choose;
    return unitToLoad() ? Outcome::LoadOne : Outcome::Choose;
}

std::optional<UnitSightings::Unit> UnitSightings::unitToLoad() const
{
    if (const std::optional<Unit> held = onlyHeld())
        return held;
    if (seen.size() == 1)
        return seen.first();
    return std::nullopt;
}

// Qt reports 0 for a unit that sent no signal strength (a connected one does
// not advertise).
Nearness nearness(qint16 rssi)
{
    if (rssi == 0)
        return Nearness::Unknown;
    return rssi >= nearFromDbm ? Nearness::Near : Nearness::Far;
}
