/*
 * Declares the object through which D-Bus callers change the emulated world while it runs. Its
 * public slots are meant as the remote methods, so their names and parameter types form the wire
 * interface, and renaming or retyping one breaks its callers. Behind them stand the EmulatedWorld
 * they act on and an EventLog.
 */
#pragma once

#include "model/scenario.h"

#include <QDBusContext>
#include <QObject>

#include <optional>

class EmulatedWorld;
class EventLog;

// The emulator's own control channel, for tests and for playing by hand:
// service org.vuno.Emulator, object /org/vuno/Emulator, interface org.vuno.Emulator1.
// Failures come back as org.vuno.Emulator.Error.Failed with the reason.
class ControlService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vuno.Emulator1")
public:
    static const QString serviceName;
    static const QString objectPath;

    ControlService(EmulatedWorld *world, EventLog *log, QObject *parent = nullptr);

public slots:
    // Slots that return void have no result to inspect, so a D-Bus caller learns of a failure from
    // the error reply alone.
    void DropLink(const QString &address);
    bool Notify(const QString &address, const QByteArray &value);
    void SetSetting(const QString &address, int id, int value);
    int GetSetting(const QString &address, int id);
    bool SetBatteryLevel(const QString &address, const QByteArray &value);
    void SetPowered(bool powered);
    void AddDevice(const QString &json);
    void UpdateDevice(const QString &json);
    void RemoveDevice(const QString &address);
    void SetAdapterPresent(bool present);
    void SystemConnect(const QString &address);
    void SetServiceRunning(bool running);
    void SetInRange(const QString &address, bool inRange);

private:
    void record(const QString &method, const QJsonObject &arguments);
    void refuse(const QString &reason);
    std::optional<DeviceSetup> takeDevice(const QString &method, const QString &json);

    EmulatedWorld *m_world;
    EventLog *m_log;
};
