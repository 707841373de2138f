#pragma once

#include "bluez/peripheral.h"
#include "bluez/writeacknowledgements.h"
#include "bus/exportedobject.h"
#include "world/scenario.h"

#include <QJsonObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

class AdapterObject;
class EventLog;
class GattCharacteristicObject;

// org.bluez.Device1 and the LE link to the device. Connecting follows
// bluetoothd: Connected turns true and Connect returns once the link is up,
// then the GATT objects appear and ServicesResolved turns true. Disconnect
// returns once the link is down.
class DeviceObject : public ExportedObject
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

    // The link the system holds from the start: up and resolved at once,
    // without a Connect from any client.
    void bringUpHeldLink();
    // The device's setup and remote side are replaced once its link is down
    // (at once if it is); its GATT objects are then exported anew.
    void replaceWhenLinkDown(const DeviceSetup &setup, std::unique_ptr<Peripheral> peripheral);
    // The remote ends the link (it dropped out of range, rebooted, or the adapter went down).
    void dropLink(const QString &reason);
    // Logged before it is sent, so that whatever a client received is in the log.
    bool notify(const QString &characteristicUuid, const QByteArray &value, const QString &source);
    void acknowledgeWrite(const MethodCall &call, const WriteResult &result,
                          const QJsonObject &fields)
    {
        m_acknowledgements.acknowledge(call, result, fields);
    }
    void record(const QString &event, const QJsonObject &fields = {},
                const QJsonObject &more = {}) const;

private:
    enum class State { Disconnected, Connecting, Connected, Resolved };

    void connectDevice(const MethodCall &call);
    void disconnectDevice(const MethodCall &call);
    void finishConnecting();
    void resolveServices();
    void endLink(const QString &reason);
    void exportGatt();
    void exportService(const GattServiceLayout &service, int handle);
    void removeGatt();
    void failPendingConnect(const BluezError &error);
    void applyReplacement();

    DeviceSetup m_setup;
    AdapterObject *m_adapter;
    std::unique_ptr<Peripheral> m_peripheral;
    EventLog *m_log;
    State m_state = State::Disconnected;
    std::optional<MethodCall> m_pendingConnect;
    QList<MethodCall> m_pendingDisconnects;
    int m_failedConnects = 0;
    QTimer m_connectTimer;
    QTimer m_resolveTimer;
    QTimer m_disconnectTimer;
    WriteAcknowledgements m_acknowledgements{this};
    QList<ExportedObject *> m_gattObjects;
    std::optional<std::pair<DeviceSetup, std::unique_ptr<Peripheral>>> m_replacement;
};
