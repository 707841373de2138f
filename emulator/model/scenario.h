#pragma once

#include "bus/bluezerror.h"
#include "model/commandfault.h"
#include "model/vunofirmware.h"

#include <QMap>
#include <QStringList>
#include <optional>

struct AdapterSetup
{
    bool present = true;
    bool powered = true;
    QString address = QStringLiteral("00:1A:7D:DA:71:13");
    QString name = QStringLiteral("vuno-emulator");
    // bluetoothd forgets a device it no longer sees after its TemporaryTimeout
    // (30 s unless configured), unless it is paired.
    int temporaryTimeoutMs = 30000;
};

struct ConnectionSetup
{
    int latencyMs = 60;
    bool resolveServices = true;
    int resolveMs = 40;
    std::optional<BluezError> error;
    int failures = -1;           // with `error`: how many attempts fail; -1 for all
    int disconnectLatencyMs = 0; // Disconnect to the link going down
    // The system keeps the link up from the start, as it does for an input
    // device it uses (a head mouse moving the pointer).
    bool heldBySystem = false;
    // The link's connection interval; 0: no connection events, everything
    // crosses the link at once.
    int intervalUs = 30000;
    // With heldBySystem: a link that dropped (the unit went out of reach, or
    // rebooted) is brought up again by the system this long after; 0: never.
    int systemReconnectMs = 0;
};

struct VunoSetup
{
    QMap<int, int> settings;
    QMap<int, int> defaults;
    int replyLatencyMs = 30;
    VunoFirmware::RefusedGet refusedGet = VunoFirmware::RefusedGet::Status;
    int rebootMs = 300;
    bool uartService = true;
    bool writeFlag = true;
    bool notifyReadable = true;
    bool batteryService = true;
    // The Battery Level value as the device sends it: one byte, the
    // percentage; anything else is a garbled value.
    QByteArray batteryLevel = QByteArray(1, char(87));
    bool deviceInformation = true;
    QByteArray firmwareRevision = QByteArrayLiteral("1.4.2");
    QList<CommandFault> commandFaults;
    bool failNotifyRead = false;
    bool failCccdRead = false;
    int holdReadMs = 0;        // every read of the UART service is answered this late
    int holdStartNotifyMs = 0; // StartNotify returns this late
    int dropAfterCommands = 0;
    int dropAfterMs = 0;
};

struct DeviceSetup
{
    enum class Kind { Vuno, LowEnergy, Classic };

    Kind kind = Kind::Vuno;
    QString address;
    std::optional<QString> name;
    QString addressType;
    quint32 deviceClass = 0;
    qint16 rssi = -60;
    int appearAfterMs = 0;
    // The unit leaves the room this long after the emulator starts; 0: it stays.
    int leaveAfterMs = 0;
    bool known = false;
    QStringList advertisedUuids;
    ConnectionSetup connection;
    VunoSetup vuno;
};

struct Scenario
{
    AdapterSetup adapter;
    QList<DeviceSetup> devices;
    // bluetoothd starts this long after the emulator: org.bluez is taken then.
    int serviceStartAfterMs = 0;
};
