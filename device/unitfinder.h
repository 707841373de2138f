#pragma once

#include "unitsightings.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>

#include <memory>

// Searches for the Vuno X units in range and keeps what the current search
// saw of them, each marked as held when the system keeps its link up. The
// window and the reset tool apply their own rules to the sightings.
class UnitFinder : public QObject
{
    Q_OBJECT
public:
    explicit UnitFinder(QObject *parent = nullptr);
    ~UnitFinder() override;

    // Forgets the last search's units and starts a new search; false when
    // the search did not start (its error is reported first). The units the
    // system knows come with the start: they are among the sightings at once.
    bool start();
    void stop();
    const UnitSightings &sightings() const { return seen; }

signals:
    // A Vuno X was reported: `first` for its first report in this search.
    void unitSeen(const QBluetoothDeviceInfo &info, bool first);
    void finished();
    void failed(QBluetoothDeviceDiscoveryAgent::Error error);

private:
    // Lets unit tests put sightings in place without a search.
    friend struct DeviceProbe;

    void report(const QBluetoothDeviceInfo &info);

    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent;
    UnitSightings seen;
    // A new signal strength counts only while the search runs.
    bool searching = false;
};
