#include "bluetoothhost.h"
#include "device.h"
#include "stdoutline.h"
#include "systemlink.h"

#include <QDebug>
#include <QTimer>

#include <utility>

void Device::disconnectFromDevice()
{
    connecting = false;
    emit connectingChanged();
    updateSpinner();
    qInfo("disconnect");
    // A link the system holds is left up: we only let go of it.
    if (controller && controller->state() != QLowEnergyController::UnconnectedState &&
        !linkHeldBySystem)
        controller->disconnectFromDevice(); // reported back through deviceDisconnected
    else
        deviceDisconnected();
}

void Device::deviceDisconnected()
{
    if (fromStaleController())
        return;
    qInfo("disconnected");
    clear();
    if (retryPending) {
        retryPending = false;
        search();
        return;
    }
    emit disconnected();
    reportError(unlessHostExplains(QT_TRANSLATE_NOOP("main", "Disconnected")));
}

void Device::clear()
{
    if (clearing) {
        qWarning("clear called but already clearing");
        return;
    }
    clearing = true;
    writeStdoutLine("clear");

    exchange.clear();
    currentAddress.clear();
    setError(QString());
    connected = false;
    loadDone = false;
    showSpinner = true;
    scanning = false;
    emit showSpinnerChanged();
    emit devicesUpdated();
    emit connectingChanged();
    emit connectedChanged();
    emit loadDoneChanged();
    emit scanningChanged();

    setupTimer->stop();
    setupFailed = false;
    if (uartService)
        releaseService();
    if (controller)
        releaseController();
    // Handlers of the signals above still saw the previous value.
    connecting = false;
    writeStdoutLine("clear done");
    clearing = false;
}

void Device::releaseService()
{
    QLowEnergyService *old = std::exchange(uartService, nullptr);
    uartChannel.setService(nullptr);
    // Our notification session would outlive us on a link the system keeps.
    if (std::exchange(notificationsOn, false) && systemLinkUp()) {
        qInfo("disabling notify");
        old->writeDescriptor(rxCharacteristic.descriptor(
                                 QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
                             QByteArray::fromHex("0000"));
    }
    old->deleteLater();
}

// The link the system held before us is still up: it outlives our use of it.
bool Device::systemLinkUp() const
{
    return controller && linkHeldBySystem &&
           controller->state() != QLowEnergyController::UnconnectedState;
}

void Device::releaseController()
{
    // The battery's services go with their controller.
    battery.stop(systemLinkUp());
    QLowEnergyController *old = std::exchange(controller, nullptr);
    if (old->state() == QLowEnergyController::UnconnectedState) {
        old->deleteLater();
    } else if (linkHeldBySystem) {
        // Disconnecting it, or destroying it while connected (its destructor
        // disconnects), would end the link for the system too: it is kept
        // until the link ends by itself.
        old->disconnect(this);
        leaveLinkToSystem(old);
        connect(old, &QLowEnergyController::stateChanged, old,
                [old](QLowEnergyController::ControllerState state) {
                    if (state == QLowEnergyController::UnconnectedState)
                        old->deleteLater();
                });
    } else {
        old->disconnectFromDevice();
        old->deleteLater();
    }
}

void Device::controllerStateChanged(QLowEnergyController::ControllerState state)
{
    qInfo("controller state changed %d", static_cast<int>(state));
}

void Device::errorReceived(QLowEnergyController::Error error)
{
    if (!controller || fromStaleController())
        return;
    qWarning() << "Error: " << controller->errorString() << " " << error;
    // A switched-off adapter will not connect: the timeout may end the
    // attempt now. Through the event loop, as the controller is still
    // inside its report.
    if (connecting && BluetoothHost::isPoweredOff())
        timeoutTimer->start(0);
}
