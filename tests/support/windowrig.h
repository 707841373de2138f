#pragma once

#include "deviceprobe.h"
#include "emulatedstack.h"
#include "logcapture.h"

#include <QSignalSpy>

#include <memory>

// One Device in this process against an emulated stack, with its message log,
// standard output, status-flag road and error texts recorded from the start.
class WindowRig
{
public:
    struct Flags
    {
        bool scanning, connecting, connected, loadDone, showSpinner;
        bool operator==(const Flags &o) const
        {
            return scanning == o.scanning && connecting == o.connecting &&
                   connected == o.connected && loadDone == o.loadDone &&
                   showSpinner == o.showSpinner;
        }
    };

    ~WindowRig();

    // Starts the emulator with `scenario`, then constructs the Device;
    // `beforeWindow` changes the world in between.
    bool start(const Scenario &scenario,
               const std::function<bool(EmulatedStack &)> &beforeWindow = {});

    Device &device() { return *m_device; }
    EmulatedStack &stack() { return m_stack; }
    LogCapture &log() { return *m_log; }
    Flags flags() const;
    // The flags after every status signal, from just after construction on.
    const QList<Flags> &road() const { return m_road; }
    // Every text errorMsg took, in order (empty texts included).
    const QStringList &errors() const { return m_errors; }
    int disconnectedCount() const { return m_disconnected->count(); }
    QString errorMsg() const { return m_device->property("errorMsg").toString(); }

    // What a click on the error banner does.
    void clickBanner();
    // Closing the window: the Device goes, the stack stays.
    void closeWindow();
    // Gives the emulated device new firmware, in effect once its link is down.
    bool updateDevice(const QJsonObject &device);
    // Whether `lines` appear in the message log in this order (others may lie between).
    bool logInOrder(const QStringList &lines) const;
    int eventCount(const QString &event) const { return m_stack.events(event).size(); }
    // `event` lines about the UART's notify characteristic only (start-notify,
    // stop-notify): the device's other services have sessions of their own.
    int uartEventCount(const QString &event) const
    {
        return m_stack
            .events(event,
                    {{"characteristic", QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e")}})
            .size();
    }

    static inline const QString vunoAddress = QStringLiteral("F4:12:FA:6C:3B:01");
    static inline const QString otherVunoAddress = QStringLiteral("F4:12:FA:6C:3B:02");

private:
    EmulatedStack m_stack;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<QSignalSpy> m_disconnected;
    QList<Flags> m_road;
    QStringList m_errors;
};

QDebug operator<<(QDebug debug, const WindowRig::Flags &flags);
