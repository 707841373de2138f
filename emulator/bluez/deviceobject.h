#pragma once

#include "bluez/connectionevents.h"
#include "bluez/heldreplies.h"
#include "bluez/peripheral.h"
#include "bluez/writerequestqueue.h"
#include "bus/busobject.h"
#include "model/scenario.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QJsonObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

class AdapterObject;
class EventLog;
class GattCharacteristicObject;

// A device known to the adapter, and the LE link to it. Connecting follows
// bluetoothd: Connected turns true and Connect returns once the link is up,
// then the GATT objects appear and ServicesResolved turns true. Disconnect
// returns once the link is down.
class DeviceObject : public BusObject
{
    Q_OBJECT
public:
    DeviceObject(const DeviceSetup &setup, AdapterObject *adapter,
                 std::unique_ptr<Peripheral> peripheral, EventLog *log);
    ~DeviceObject() override;

    static QString pathFor(const QString &adapterPath, const QString &address);

    const DeviceSetup &setup() const { return m_setup; }
    QString address() const { return m_setup.address; }
    Peripheral *peripheral() const { return m_peripheral.get(); }
    bool isLinkUp() const { return m_state == State::Connected || m_state == State::Resolved; }
    // Out of range the unit neither advertises nor connects, and its link drops.
    bool isInRange() const { return m_inRange; }
    void setInRange(bool inRange);

    // The link the system holds from the start: up and resolved at once,
    // without a Connect from any client.
    void bringUpHeldLink();
    // The device's setup and remote side are replaced once its link is down
    // (at once if it is); its GATT objects are then exported anew.
    void replaceWhenLinkDown(const DeviceSetup &setup, std::unique_ptr<Peripheral> peripheral);
    // The remote ends the link (it dropped out of range, rebooted, or the adapter went down).
    void dropLink(const QString &reason);
    // Its adapter went away: the device's objects leave the bus with it.
    void leaveBus();
    // Logged before it is sent, so that whatever a client received is in the log.
    bool notify(const QString &characteristicUuid, const QByteArray &value, const QString &source);
    // A GATT call the remote answers late; it fails if the link goes first.
    // `delayMs` -1: until answered by its number, returned here.
    int holdGattReply(const HeldCall &call, int delayMs, const HeldReplies::Reply &reply)
    {
        return m_heldReplies.hold(call, delayMs, reply);
    }
    void answerGattReply(int id) { m_heldReplies.release(id); }
    void refuseGattReply(int id, const BluezError &error) { m_heldReplies.fail(id, error); }
    ConnectionEvents &connectionEvents() { return m_events; }
    WriteRequestQueue &writeRequests() { return m_writeRequests; }
    void record(const QString &event, const QJsonObject &fields = {},
                const QJsonObject &more = {}) const;

    // The methods of org.bluez.Device1, for the call being handled.
    void connectDevice();
    void disconnectDevice();

private:
    enum class State { Disconnected, Connecting, Connected, Resolved };

    void finishConnecting();
    void resolveServices();
    void endLink(const QString &reason);
    void exportGatt();
    void exportService(const GattServiceLayout &service, int handle);
    void removeGatt();
    void failPendingConnect(const BluezError &error);
    void applyReplacement();
    void startLink();
    void sendNotification(GattCharacteristicObject *target, const QByteArray &value,
                          const QJsonObject &fields, bool delivered);
    void reconnectLaterIfHeld(const QString &reason);

    DeviceSetup m_setup;
    AdapterObject *m_adapter;
    std::unique_ptr<Peripheral> m_peripheral;
    EventLog *m_log;
    State m_state = State::Disconnected;
    std::optional<HeldCall> m_pendingConnect;
    QList<HeldCall> m_pendingDisconnects;
    int m_failedConnects = 0;
    QTimer m_connectTimer;
    QTimer m_resolveTimer;
    QTimer m_disconnectTimer;
    QTimer m_systemReconnectTimer;
    bool m_inRange = true;
    HeldReplies m_heldReplies{this};
    ConnectionEvents m_events{m_setup.connection.intervalUs};
    WriteRequestQueue m_writeRequests{&m_events};
    QList<BusObject *> m_gattObjects;
    std::optional<std::pair<DeviceSetup, std::unique_ptr<Peripheral>>> m_replacement;
};

// Name and Class are left out of the object manager's lists when the device
// has none, as bluetoothd does; Get and GetAll report them empty.
class Device1 : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Device1")
    Q_PROPERTY(QString Address READ address)
    Q_PROPERTY(QString AddressType READ addressType)
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(QString Alias READ alias)
    Q_PROPERTY(quint32 Class READ deviceClass)
    Q_PROPERTY(bool Paired READ paired)
    Q_PROPERTY(bool Bonded READ bonded)
    Q_PROPERTY(bool Trusted READ trusted)
    Q_PROPERTY(bool Blocked READ blocked)
    Q_PROPERTY(bool LegacyPairing READ legacyPairing)
    Q_PROPERTY(qint16 RSSI READ rssi)
    Q_PROPERTY(bool Connected READ connected)
    Q_PROPERTY(QStringList UUIDs READ uuidList)
    Q_PROPERTY(QDBusObjectPath Adapter READ adapter)
    Q_PROPERTY(bool ServicesResolved READ servicesResolved)
public:
    explicit Device1(DeviceObject *device) : QDBusAbstractAdaptor(device), m_device(device) {}

    QString address() const { return m_device->value<QString>("Address"); }
    QString addressType() const { return m_device->value<QString>("AddressType"); }
    QString name() const { return m_device->value<QString>("Name"); }
    QString alias() const { return m_device->value<QString>("Alias"); }
    quint32 deviceClass() const { return m_device->value<quint32>("Class"); }
    bool paired() const { return m_device->value<bool>("Paired"); }
    bool bonded() const { return m_device->value<bool>("Bonded"); }
    bool trusted() const { return m_device->value<bool>("Trusted"); }
    bool blocked() const { return m_device->value<bool>("Blocked"); }
    bool legacyPairing() const { return m_device->value<bool>("LegacyPairing"); }
    qint16 rssi() const { return m_device->value<qint16>("RSSI"); }
    bool connected() const { return m_device->value<bool>("Connected"); }
    QStringList uuidList() const { return m_device->value<QStringList>("UUIDs"); }
    QDBusObjectPath adapter() const { return m_device->value<QDBusObjectPath>("Adapter"); }
    bool servicesResolved() const { return m_device->value<bool>("ServicesResolved"); }

public slots:
    void Connect() { m_device->connectDevice(); }
    void Disconnect() { m_device->disconnectDevice(); }

private:
    DeviceObject *m_device;
};
