#pragma once

#include "emulatorsession.h"
#include "scenario.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// A private bus with vuno-emulator on it, for tests. Everything stops when
// the object goes.
//
// In-process use: call useInThisProcess() before anything in the process
// touches Qt Bluetooth or the system bus. QDBusConnection::systemBus() is
// made once per process, so a process gets one emulated stack; a case that
// needs a fresh world runs as its own process (its own CTest entry) or
// changes the running world through the control methods below. Child
// processes take environment() instead and may use any number of stacks.
class EmulatedStack
{
public:
    EmulatedStack();
    ~EmulatedStack();

    bool start(const Scenario &scenario, int timeoutMs = 10000);
    bool start(const QJsonObject &scenario, int timeoutMs = 10000);
    bool start(const QString &scenarioFile, int timeoutMs = 10000);
    QString errorString() const { return m_error; }

    bool useInThisProcess();
    QProcessEnvironment environment() const { return m_session.environment(); }
    QString busAddress() const { return m_session.busAddress(); }
    qint64 emulatorPid() const { return m_session.emulatorPid(); }
    QString logFile() const;

    // The event log, one object per line, as written so far.
    QList<QJsonObject> log() const;
    // The `event` lines holding every field of `match`.
    QList<QJsonObject> events(const QString &event, const QJsonObject &match = {}) const;
    bool waitForLog(const std::function<bool(const QJsonObject &)> &predicate,
                    int timeoutMs = 5000) const;
    // Waits for an `event` line holding every field of `match`.
    bool waitForLog(const QString &event, const QJsonObject &match = {},
                    int timeoutMs = 5000) const;
    // The texts of all writes to the UART write characteristic of `address`,
    // refused ones included.
    QStringList writes(const QString &address) const;

    // The control channel; each returns false (see errorString()) if the emulator refused.
    bool dropLink(const QString &address);
    // Whether the notification reached a client (it does only while notifying).
    std::optional<bool> notify(const QString &address, const QByteArray &value);
    bool setSetting(const QString &address, int id, int value);
    // The battery's level as raw bytes (one byte, the percentage, unless
    // garbled); whether a client got it as a notification.
    std::optional<bool> setBatteryLevel(const QString &address, const QByteArray &value);
    std::optional<int> setting(const QString &address, int id);
    bool setPowered(bool powered);
    bool addDevice(const QJsonObject &device);
    // The device as JSON text, also text that is not a valid device.
    bool addDevice(const QString &json);
    bool removeDevice(const QString &address);
    bool setAdapterPresent(bool present);
    bool systemConnect(const QString &address);
    bool setServiceRunning(bool running);
    // The unit leaves the room (false) or comes back.
    bool setInRange(const QString &address, bool inRange);

private:
    std::optional<QVariant> control(const QString &method, const QVariantList &arguments);

    QTemporaryDir m_directory;
    EmulatorSession m_session;
    QString m_connectionName;
    QString m_error;
};
