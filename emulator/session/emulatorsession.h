#pragma once

#include "privatebus.h"

#include <QProcess>
#include <QProcessEnvironment>

// A private bus with vuno-emulator on it, ready once org.bluez is owned.
// Both processes are stopped, by PID, when the session goes.
//
// Point a program at it with environment(): Qt Bluetooth then finds the
// emulator as its bluetoothd and needs no other setting.
class EmulatorSession
{
public:
    EmulatorSession();
    ~EmulatorSession();

    // `logFile` may be empty for no event log.
    bool start(const QString &scenarioFile, const QString &logFile, int timeoutMs = 10000);
    void stop();

    QString errorString() const { return m_error; }
    QString busAddress() const { return m_bus.address(); }
    qint64 emulatorPid() const { return m_emulator.processId(); }
    QProcessEnvironment environment() const;

    // The emulator binary: $VUNO_EMULATOR if set, else the one built with this library.
    static QString emulatorProgram();

private:
    bool waitUntilServing(int timeoutMs);

    PrivateBus m_bus;
    QProcess m_emulator;
    QString m_error;
};
