#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QTimer>

// The link to one unit: its controller and UART service, and the rule for
// letting go of them. A link the system held before we came is never ended
// by us: Device1.Disconnect ends the whole link, the user's pointer with it.
// Reports come only from the controller and service in use; those let go of
// may still report before their deferred deletion.
class UnitLink : public QObject
{
    Q_OBJECT
public:
    explicit UnitLink(QObject *parent = nullptr);
    ~UnitLink() override;

    // Makes the controller for `info`; `held`: the system keeps the link up
    // already. Null when Qt gives none.
    QLowEnergyController *open(const QBluetoothDeviceInfo &info, bool held);
    void connectToUnit();
    QLowEnergyController *controller() const { return unitController; }
    QLowEnergyService *service() const { return uartService; }
    bool heldBySystem() const { return linkHeldBySystem; }
    // Our own link that is still going down: it must not pass for one the
    // system holds.
    bool ownLinkClosing() const;
    // The link the system held before us is still up: it outlives our use of it.
    bool systemLinkUp() const;

    enum class ServiceTaken { Ignored, Made, Failed };
    // A service the controller found: the UART service is made the link's
    // own, the first time it is seen.
    ServiceTaken takeService(const QBluetoothUuid &uuid);
    // The UART service's characteristics, once its details are in.
    QLowEnergyCharacteristic writeCharacteristic() const;
    QLowEnergyCharacteristic notifyCharacteristic() const;
    // Turns the notifications on; the unit's replies then arrive as `notified`.
    // The set-up is then done: its time limit no longer runs.
    void enableNotifications();
    // The set-up ended otherwise.
    void stopSetupClock() { setupClock.stop(); }

    // Ends a link of ours; one the system holds is only let go of. True when
    // the controller will report the end.
    bool endOwnLink();
    void releaseService();
    void releaseController();
    // At once, for a process that is ending: nothing is left for deferred
    // deletion, and a held link is left up.
    void closeNow();

signals:
    void stateChanged(QLowEnergyController::ControllerState state);
    void connected();
    void disconnected();
    void errorOccurred(QLowEnergyController::Error error);
    void serviceDiscovered(const QBluetoothUuid &uuid);
    void discoveryFinished();
    void serviceStateChanged(QLowEnergyService::ServiceState state);
    void serviceError(QLowEnergyService::ServiceError error);
    void notified(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void written(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    // The UART service was not set up within its time after the connection.
    void setupTimedOut();

private:
    // The controller is connected or on its way up or down.
    bool linkUp() const;
    // Passes on a report of the controller or service in use; those let go
    // of are not heard.
    template <typename Source, typename... Args>
    void relay(Source *source, void (Source::*signal)(Args...), void (UnitLink::*own)(Args...))
    {
        connect(source, signal, this, [this, source, own](Args... args) {
            if (static_cast<QObject *>(source) == unitController ||
                static_cast<QObject *>(source) == uartService)
                (this->*own)(args...);
        });
    }

    QLowEnergyController *unitController = nullptr;
    QLowEnergyService *uartService = nullptr;
    // The system held the link before this attempt: it is not ours to end.
    bool linkHeldBySystem = false;
    bool notificationsOn = false;
    // Bounds the UART service set-up, from the connection to the notifications.
    QTimer setupClock;
};
