/*
 * Turns the registration of org.bluez on the system bus and the local adapter's events into
 * signals; the adapter part stays silent until the first renew().
 */
#include "hostwatch.h"

#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusServiceWatcher>

HostWatch::HostWatch(QObject *parent) : QObject(parent)
{
    auto *service =
        new QDBusServiceWatcher(QStringLiteral("org.bluez"), QDBusConnection::systemBus(),
                                QDBusServiceWatcher::WatchForRegistration, this);
    connect(service, &QDBusServiceWatcher::serviceRegistered, this, &HostWatch::serviceStarted);
}

HostWatch::~HostWatch() = default;

void HostWatch::renew()
{
    if (local && local->isValid())
        return;
    // The replaced device takes its connections with it, so the connects below do not add up over
    // calls.
    local = std::make_unique<QBluetoothLocalDevice>();
    connect(local.get(), &QBluetoothLocalDevice::hostModeStateChanged, this,
            [this](QBluetoothLocalDevice::HostMode mode) {
                // A change between connectable and discoverable is signalled too.
                if (mode != QBluetoothLocalDevice::HostPoweredOff)
                    emit poweredOn();
            });
    connect(local.get(), &QBluetoothLocalDevice::deviceConnected, this, &HostWatch::linkUp);
}
