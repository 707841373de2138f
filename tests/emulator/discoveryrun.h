#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QElapsedTimer>
#include <optional>

// One run of a plain QBluetoothDeviceDiscoveryAgent, waited for with a bound.
struct DiscoveryRun
{
    struct Sighting
    {
        QBluetoothDeviceInfo info;
        qint64 atMs; // since the run started
    };

    QList<Sighting> sightings;
    QBluetoothDeviceDiscoveryAgent::Error error = QBluetoothDeviceDiscoveryAgent::NoError;
    bool finished = false;

    static DiscoveryRun run(int durationMs,
                            QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods =
                                QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    // The last report of that device, if any.
    std::optional<Sighting> find(const QString &address) const;
};
