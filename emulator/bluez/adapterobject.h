#pragma once

#include "bus/busobject.h"
#include "bus/clientset.h"
#include "model/scenario.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <functional>

class EventLog;

// The adapter at /org/bluez/hci0. Discovery runs while at least one client
// wants it; a client that leaves the bus stops wanting it, as in bluetoothd.
// Each client's discovery filter chooses what it scans: LE, classic or both.
class AdapterObject : public BusObject
{
    Q_OBJECT
public:
    using DeviceRemover = std::function<bool(const QString &devicePath)>;

    AdapterObject(const AdapterSetup &setup, EventLog *log, QObject *parent);

    bool isPowered() const { return value<bool>(QStringLiteral("Powered")); }
    bool isDiscovering() const { return !m_discoveryClients.isEmpty(); }
    bool isScanningFor(bool classicDevices) const;
    void setPowered(bool powered);
    void setDeviceRemover(DeviceRemover remover) { m_removeDevice = std::move(remover); }
    // Taken off the bus: every discovery ends with it.
    void unplug();

    // The methods of org.bluez.Adapter1, for the call being handled.
    void startDiscovery();
    void stopDiscovery();
    void setDiscoveryFilter(const QVariantMap &filter);
    void removeDevice(const QDBusObjectPath &device);

signals:
    // Discovery started or stopped, or changed what it scans.
    void scanChanged();
    // Sent before Powered turns false, while links can still be taken down.
    void poweringOff();

private:
    void updateDiscovering();
    bool refuseWhenOff();

    EventLog *m_log;
    ClientSet m_discoveryClients;
    QMap<QString, QString> m_transports; // by client; "auto" when it set none
    DeviceRemover m_removeDevice;
};

class Adapter1 : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Adapter1")
    Q_PROPERTY(QString Address READ address)
    Q_PROPERTY(QString AddressType READ addressType)
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(QString Alias READ alias)
    Q_PROPERTY(quint32 Class READ deviceClass)
    Q_PROPERTY(bool Powered READ powered WRITE setPowered)
    Q_PROPERTY(bool Discoverable READ discoverable)
    Q_PROPERTY(quint32 DiscoverableTimeout READ discoverableTimeout)
    Q_PROPERTY(bool Pairable READ pairable)
    Q_PROPERTY(quint32 PairableTimeout READ pairableTimeout)
    Q_PROPERTY(bool Discovering READ discovering)
    Q_PROPERTY(QStringList UUIDs READ uuidList)
public:
    explicit Adapter1(AdapterObject *adapter) : QDBusAbstractAdaptor(adapter), m_adapter(adapter) {}

    QString address() const { return m_adapter->value<QString>("Address"); }
    QString addressType() const { return m_adapter->value<QString>("AddressType"); }
    QString name() const { return m_adapter->value<QString>("Name"); }
    QString alias() const { return m_adapter->value<QString>("Alias"); }
    quint32 deviceClass() const { return m_adapter->value<quint32>("Class"); }
    bool powered() const { return m_adapter->isPowered(); }
    void setPowered(bool powered) { m_adapter->setPowered(powered); }
    bool discoverable() const { return m_adapter->value<bool>("Discoverable"); }
    quint32 discoverableTimeout() const { return m_adapter->value<quint32>("DiscoverableTimeout"); }
    bool pairable() const { return m_adapter->value<bool>("Pairable"); }
    quint32 pairableTimeout() const { return m_adapter->value<quint32>("PairableTimeout"); }
    bool discovering() const { return m_adapter->isDiscovering(); }
    QStringList uuidList() const { return m_adapter->value<QStringList>("UUIDs"); }

public slots:
    void StartDiscovery() { m_adapter->startDiscovery(); }
    void StopDiscovery() { m_adapter->stopDiscovery(); }
    void SetDiscoveryFilter(const QVariantMap &filter) { m_adapter->setDiscoveryFilter(filter); }
    QStringList GetDiscoveryFilters() const
    {
        return {"UUIDs",         "RSSI",         "Pathloss", "Transport",
                "DuplicateData", "Discoverable", "Pattern"};
    }
    void RemoveDevice(const QDBusObjectPath &device) { m_adapter->removeDevice(device); }

private:
    AdapterObject *m_adapter;
};
