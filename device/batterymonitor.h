#pragma once

#include "batterystate.h"

#include <QLowEnergyService>
#include <QObject>
#include <QPointer>

class QLowEnergyController;

// Reads the battery level and the firmware revision from the device's
// standard services (Battery, Device Information) and keeps the level current
// from the device's notifications. A device without them shows nothing.
class BatteryMonitor : public QObject
{
    Q_OBJECT

public:
    explicit BatteryMonitor(QObject *parent = nullptr);

    BatteryState *state() { return &m_state; }

    // Opens whichever of the two services `controller` has discovered; once
    // per controller.
    void start(QLowEnergyController *controller);
    // Lets go of the services and forgets what they said. With
    // `endNotifications` the device is told to stop notifying us: the link
    // stays up for the system after we leave it.
    void stop(bool endNotifications);

private:
    QLowEnergyService *open(const QBluetoothUuid &uuid);
    void batteryDiscovered(QLowEnergyService::ServiceState state);
    void informationDiscovered(QLowEnergyService::ServiceState state);
    void takeLevel(const QByteArray &value);
    void release(QLowEnergyService *&service);

    BatteryState m_state;
    QPointer<QLowEnergyController> m_controller;
    QLowEnergyService *m_battery = nullptr;
    QLowEnergyService *m_information = nullptr;
    bool m_notifying = false;
    // A device that keeps sending a garbled level is logged once a link.
    bool m_garbleLogged = false;
};
