#pragma once

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <memory>
#include <optional>

// A plain Qt Bluetooth client of the UART service: QLowEnergyController and
// QLowEnergyService used directly, every step waited for with a bound.
class UartClient
{
public:
    explicit UartClient(const QBluetoothDeviceInfo &device);
    ~UartClient();

    QLowEnergyController *controller() const { return m_controller.get(); }
    QLowEnergyService *uart() const { return m_uart.get(); }
    const QList<QByteArray> &notifications() const { return m_notifications; }
    const QList<QLowEnergyService::ServiceError> &serviceErrors() const { return m_serviceErrors; }
    bool wasDisconnected() const { return m_disconnected; }
    // What Qt reported, in order: "state ConnectingState", "connected",
    // "disconnected", "controller error ...", "written <text>", "changed <text>",
    // "service error CharacteristicWriteError" and so on.
    const QStringList &trace() const { return m_trace; }

    // Connected, with the services discovered.
    bool connectToDevice(int timeoutMs = 5000);
    // UART details discovered and notifications switched on by writing 01 00
    // to the client configuration descriptor.
    bool openUart(int timeoutMs = 5000);
    bool send(const QByteArray &command,
              QLowEnergyService::WriteMode mode = QLowEnergyService::WriteWithResponse);
    std::optional<QByteArray> nextNotification(int timeoutMs = 3000);
    std::optional<QByteArray>
    request(const QByteArray &command, int timeoutMs = 3000,
            QLowEnergyService::WriteMode mode = QLowEnergyService::WriteWithResponse);
    bool waitForDisconnect(int timeoutMs = 3000);

private:
    template <typename Enum> void note(const char *what, Enum value);

    std::unique_ptr<QLowEnergyController> m_controller;
    std::unique_ptr<QLowEnergyService> m_uart;
    QList<QByteArray> m_notifications;
    QList<QLowEnergyService::ServiceError> m_serviceErrors;
    QStringList m_trace;
    bool m_discoveryFinished = false;
    bool m_disconnected = false;
    qsizetype m_consumed = 0;
};
