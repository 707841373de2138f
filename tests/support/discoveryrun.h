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
        qint64 atMs; // on the run's clock
    };

    QList<Sighting> sightings;
    qint64 startReturnedAtMs = 0; // devices seen by then came with the agent's start()
    QBluetoothDeviceDiscoveryAgent::Error error = QBluetoothDeviceDiscoveryAgent::NoError;
    bool finished = false;

    // Times are taken on `clock` if given (to compare them with the caller's
    // own events), else from the start of the run.
    static DiscoveryRun run(int durationMs,
                            QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods =
                                QBluetoothDeviceDiscoveryAgent::LowEnergyMethod,
                            const QElapsedTimer *clock = nullptr);
    // The last report of that device, if any.
    std::optional<Sighting> find(const QString &address) const;
};
