#include "device.h"
#include "stdoutline.h"

#include <QDebug>

#include <utility>

void Device::disconnectFromDevice()
{
    connecting = false;
    emit connectingChanged();
    updateSpinner();
    qInfo("disconnect");
    if (controller && controller->state() != QLowEnergyController::UnconnectedState)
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
        startDeviceDiscovery();
        return;
    }
    emit disconnected();
    reportError(QT_TRANSLATE_NOOP("main", "Disconnected"));
}

void Device::clear()
{
    if (clearing) {
        qWarning("clear called but already clearing");
        return;
    }
    clearing = true;
    writeStdoutLine("clear");

    initSettings();
    currentAddress.clear();
    setError(QString());
    replies.clear();
    pendingGet = nullptr;
    fetchRetries = 0;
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

    if (uartService)
        std::exchange(uartService, nullptr)->deleteLater();
    if (controller) {
        if (controller->state() != QLowEnergyController::UnconnectedState)
            controller->disconnectFromDevice();
        std::exchange(controller, nullptr)->deleteLater();
    }
    // Handlers of the signals above still saw the previous value.
    connecting = false;
    writeStdoutLine("clear done");
    clearing = false;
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
}
