/*
 * Runs a Low Energy discovery and passes on only devices that support Low Energy and are named
 * exactly Vuno X. New and updated reports both end in report, which emits its signal first and
 * stores the sighting second. A search begins by forgetting the earlier sightings, and updates
 * count only while the searching flag is set.
 */
#include "unitfinder.h"

#include "bluetoothhost.h"

#include <QBluetoothAddress>

namespace {

bool isVuno(const QBluetoothDeviceInfo &info)
{
    return info.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration) &&
           info.name() == QLatin1String("Vuno X");
}

} // namespace

UnitFinder::UnitFinder(QObject *parent)
    : QObject(parent), agent(std::make_unique<QBluetoothDeviceDiscoveryAgent>())
{
    agent->setLowEnergyDiscoveryTimeout(2000);
    connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &UnitFinder::report);
    connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [this](const QBluetoothDeviceInfo &info) {
                if (searching)
                    report(info);
            });
    connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                searching = false;
                emit failed(error);
            });
    connect(agent.get(), &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
        searching = false;
        emit finished();
    });
}

UnitFinder::~UnitFinder()
{
    // Nothing the agent reports as it goes may reach the finder's users.
    agent->disconnect(this);
}

bool UnitFinder::start()
{
    seen.clear();
    // Set before the agent starts, so that updates delivered during the start are not dropped.
    searching = true;
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    searching = agent->isActive();
    return searching;
}

void UnitFinder::stop()
{
    // Cleared before the agent stops, so an update delivered while it is stopping is ignored.
    searching = false;
    agent->stop();
}

void UnitFinder::report(const QBluetoothDeviceInfo &info)
{
    if (!isVuno(info))
        return;
    // The lookup must come before the add below: afterwards the address would be found even on its
    // first report.
    emit unitSeen(info, !seen.find(info.address().toString()));
    seen.add(info, BluetoothHost::holdsLink(info.address()));
}
