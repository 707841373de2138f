#pragma once

#include "model/scenario.h"

#include <QMap>
#include <QObject>

class AdapterObject;
class DeviceObject;
class EventLog;
class ObjectManager;
class VunoPeripheral;

// The adapter and the devices around it. Devices the adapter does not know yet
// appear on the bus only while it scans for their kind (LE or classic), after
// their appearance delay.
// The control methods return false and set `error` when they cannot act.
class EmulatedWorld : public QObject
{
    Q_OBJECT
public:
    EmulatedWorld(const Scenario &scenario, ObjectManager *objects, EventLog *log,
                  QObject *parent = nullptr);

    bool addDevice(const DeviceSetup &setup, QString *error);
    // New firmware for a known device (the setup's address): it takes over
    // once the device's link is down, as after an update and reboot.
    bool updateDevice(const DeviceSetup &setup, QString *error);
    bool removeDevice(const QString &address, QString *error);
    bool dropLink(const QString &address, QString *error);
    bool notify(const QString &address, const QByteArray &value, bool *delivered, QString *error);
    bool setSetting(const QString &address, int id, int value, QString *error);
    bool setBatteryLevel(const QString &address, const QByteArray &value, bool *delivered,
                         QString *error);
    bool setting(const QString &address, int id, int *value, QString *error);
    bool setPowered(bool powered, QString *error);
    // The adapter plugged in or taken away (a USB dongle, a rfkill'd
    // controller); its devices' objects come and go with it.
    bool setAdapterPresent(bool present, QString *error);
    // The system brings the link to a device up by itself, as bluetoothd
    // does for an input device that reconnects.
    bool systemConnect(const QString &address, QString *error);
    // The unit leaves the room or comes back. Gone, it stops advertising and
    // its link drops; bluetoothd forgets it after its temporary timeout
    // unless it is paired (a unit the system holds).
    bool setInRange(const QString &address, bool inRange, QString *error);

private:
    DeviceObject *device(const QString &address, QString *error) const;
    VunoPeripheral *vuno(const QString &address, QString *error) const;
    bool isScanned(const DeviceObject *device) const;
    void scheduleAppearance(DeviceObject *device);
    void appear(DeviceObject *device);
    bool adapterPresent() const;
    void leaveRoomLater(DeviceObject *device);
    void forgetLater(DeviceObject *device);

    ObjectManager *m_objects;
    EventLog *m_log;
    AdapterObject *m_adapter = nullptr;
    int m_temporaryTimeoutMs = 0;
    QMap<QString, DeviceObject *> m_devices;
};
