#pragma once

#include <QBluetoothDeviceInfo>
#include <QList>
#include <QString>

#include <optional>

// The Vuno X units one search saw, and which of them the window loads by
// itself: the one unit the system holds (this computer's pointer), however
// many others are in range, else the only one there is. Several and none
// held: the user chooses.
class UnitSightings
{
public:
    struct Unit
    {
        QBluetoothDeviceInfo info;
        // The system keeps the unit's link up: it is this computer's pointer.
        bool held = false;
    };
    enum class Outcome { NoneFound, LoadOne, Choose };

    void clear() { seen.clear(); }
    // A unit seen again (a new report of the same address) replaces its entry.
    void add(const QBluetoothDeviceInfo &info, bool held);
    const QList<Unit> &units() const { return seen; }
    std::optional<Unit> find(const QString &address) const;

    // The one unit the system holds, when exactly one is.
    std::optional<Unit> onlyHeld() const;
    // With `listAsked` the user wants to choose even among one.
    Outcome outcome(bool listAsked) const;
    // The unit the outcome LoadOne loads.
    std::optional<Unit> unitToLoad() const;

private:
    QList<Unit> seen;
};

// How near a unit is, from the signal strength its advertising came with.
enum class Nearness { Unknown, Far, Near };
Nearness nearness(qint16 rssi);
