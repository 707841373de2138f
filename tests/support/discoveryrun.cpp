/*
 * Runs one Bluetooth discovery and returns what it reported, with times. run() blocks while the
 * event loop delivers the agent's signals into the result, which find() can then search.
 */
#include "discoveryrun.h"

#include <QTest>

DiscoveryRun DiscoveryRun::run(int durationMs,
                               QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods,
                               const QElapsedTimer *clock)
{
    DiscoveryRun result;
    QBluetoothDeviceDiscoveryAgent agent;
    agent.setLowEnergyDiscoveryTimeout(durationMs);
    QElapsedTimer ownClock;
    ownClock.start();
    const QElapsedTimer &times = clock ? *clock : ownClock;
    // Connected before start(), since devices may be reported while it is still running.
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered,
                     [&](const QBluetoothDeviceInfo &info) {
                         result.sightings.append({info, times.elapsed()});
                     });
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::finished,
                     [&] { result.finished = true; });
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred,
                     [&](QBluetoothDeviceDiscoveryAgent::Error error) { result.error = error; });
    agent.start(methods);
    // The wait allows 5 s beyond the scan: 3000 gives 8000 ms. A timeout leaves finished false and
    // error at NoError.
    result.startReturnedAtMs = times.elapsed();
    (void)QTest::qWaitFor(
        [&] { return result.finished || result.error != QBluetoothDeviceDiscoveryAgent::NoError; },
        durationMs + 5000);
    return result;
}

std::optional<DiscoveryRun::Sighting> DiscoveryRun::find(const QString &address) const
{
    // Searches from the back so that the latest sighting wins. The address must be spelled as
    // toString() gives it, in upper case.
    for (auto it = sightings.crbegin(); it != sightings.crend(); ++it) {
        if (it->info.address().toString() == address)
            return *it;
    }
    return std::nullopt;
}
