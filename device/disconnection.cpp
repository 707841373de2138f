#include "bluetoothhost.h"
#include "device.h"
#include "stdoutline.h"

#include <QDebug>
#include <QTimer>

void Device::disconnectFromDevice()
{
    connecting = false;
    emit connectingChanged();
    updateSpinner();
    qInfo("disconnect");
    // A link the system holds is left up: we only let go of it. Ours reports
    // its end back through deviceDisconnected.
    if (!link.endOwnLink())
        deviceDisconnected();
}

void Device::deviceDisconnected()
{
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

    link.stopSetupClock();
    setupFailed = false;
    if (link.service())
        releaseService();
    if (link.controller())
        releaseController();
    // Handlers of the signals above still saw the previous value.
    connecting = false;
    writeStdoutLine("clear done");
    clearing = false;
}

void Device::releaseService()
{
    uartChannel.setService(nullptr);
    link.releaseService();
}

void Device::releaseController()
{
    // The battery's services go with their controller.
    battery.stop(link.systemLinkUp());
    link.releaseController();
}

void Device::controllerStateChanged(QLowEnergyController::ControllerState state)
{
    qInfo("controller state changed %d", static_cast<int>(state));
}

void Device::errorReceived(QLowEnergyController::Error error)
{
    if (!link.controller())
        return;
    qWarning() << "Error: " << link.controller()->errorString() << " " << error;
    // A switched-off adapter will not connect: the timeout may end the
    // attempt now. Through the event loop, as the controller is still
    // inside its report.
    if (connecting && BluetoothHost::isPoweredOff())
        timeoutTimer->start(0);
}
