#pragma once

#include "bus/clientset.h"
#include "bus/exportedobject.h"
#include "world/scenario.h"

#include <functional>

class EventLog;
// org.bluez.Adapter1 at /org/bluez/hci0. Discovery runs while at least one
// client wants it; a client that leaves the bus stops wanting it, as in bluetoothd.
// Each client's discovery filter chooses what it scans: LE, classic or both.
class AdapterObject : public ExportedObject
{
    Q_OBJECT
public:
    using DeviceRemover = std::function<bool(const QString &devicePath)>;

    AdapterObject(const AdapterSetup &setup, EventLog *log, QObject *parent);

    const AdapterSetup &setup() const { return m_setup; }
    bool isPowered() const;
    bool isDiscovering() const { return !m_discoveryClients.isEmpty(); }
    bool isScanningFor(bool classicDevices) const;
    void setPowered(bool powered);
    void setDeviceRemover(DeviceRemover remover) { m_removeDevice = std::move(remover); }

signals:
    // Discovery started or stopped, or changed what it scans.
    void scanChanged();
    // Sent before Powered turns false, while links can still be taken down.
    void poweringOff();

private:
    void startDiscovery(const MethodCall &call);
    void stopDiscovery(const MethodCall &call);
    void setDiscoveryFilter(const MethodCall &call);
    void removeDevice(const MethodCall &call);
    void updateDiscovering();
    bool refuseWhenOff(const MethodCall &call) const;

    AdapterSetup m_setup;
    EventLog *m_log;
    ClientSet m_discoveryClients;
    QMap<QString, QString> m_transports; // by client; "auto" when it set none
    DeviceRemover m_removeDevice;
};
