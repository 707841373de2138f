#include "bluetoothhost.h"
#include "device.h"
#include "device/uartprofile.h"
#include "stdoutline.h"

#include <QTimer>

#include <utility>

void Device::scanServices(const QString &address)
{
    writeStdoutLine("scan services");
    const QBluetoothDeviceInfo info = currentDevice.getDevice();
    if (!info.isValid()) {
        reportError(QT_TRANSLATE_NOOP("main", "Invalid device"));
        return;
    }

    const bool ownLinkClosing = link.ownLinkClosing();
    if (link.service()) {
        qInfo("deleting old uart");
        releaseService();
    }
    if (link.controller()) {
        qInfo("deleting old controller");
        releaseController();
        currentAddress = address;
    }
    setupFailed = false;
    // Noted before connecting: once we are connected too, the system's list
    // of links no longer tells who opened this one.
    const bool held = !ownLinkClosing && BluetoothHost::holdsLink(info.address());
    if (held)
        qInfo("the system holds the link already");

    qInfo("creating controller");
    QLowEnergyController *controller = link.open(info, held);

    writeStdoutLine("connecting to " + currentDevice.getAddress().toStdString() + " " +
                    std::to_string(static_cast<int>(controller->state())));

    if (controller->state() == QLowEnergyController::ConnectedState) {
        qInfo("already connected");
        connected = true;
        emit connectedChanged();
        updateSpinner();
        controller->discoverServices();
        return;
    }
    connecting = true;
    emit connectingChanged();
    updateSpinner();
    timeoutTimer->start(3000);
    link.connectToUnit();
}

void Device::deviceConnected()
{
    qInfo("connected");
    timeoutTimer->stop();
    connecting = false;
    emit connectingChanged();
    connected = true;
    emit connectedChanged();
    updateSpinner();
    link.controller()->discoverServices();
}

void Device::addLowEnergyService(const QBluetoothUuid &uuid)
{
    qInfo("service %s", qUtf8Printable(uuid.toString()));
    const UnitLink::ServiceTaken taken = link.takeService(uuid);
    if (taken == UnitLink::ServiceTaken::Ignored)
        return;

    qInfo("found the service");
    if (taken == UnitLink::ServiceTaken::Failed) {
        qWarning("Cannot create service for uuid");
        return;
    }
    QLowEnergyService *service = link.service();
    qInfo("current state %d", static_cast<int>(service->state()));
    uartChannel.setService(service);
}

void Device::serviceScanDone()
{
    qInfo("service scan done");
    if (!link.service()) {
        qWarning("no uart service");
        failSetup(QT_TRANSLATE_NOOP("main", "Error connecting to device."));
        return;
    }
    link.service()->discoverDetails(QLowEnergyService::FullDiscovery);
}

void Device::serviceDetailsDiscovered(QLowEnergyService::ServiceState newState)
{
    if (newState != QLowEnergyService::RemoteServiceDiscovered || !link.service())
        return;
    qInfo("service details discover");

    const QLowEnergyCharacteristic txCharacteristic = link.writeCharacteristic();
    if (!UartProfile::canRead(link.notifyCharacteristic()))
        writeStdoutLine("rx no read");

    if (!UartProfile::canWrite(txCharacteristic)) {
        qWarning("can't write to device");
        failSetup(QT_TRANSLATE_NOOP("main", "Can't write to device"));
        return;
    }
    link.enableNotifications();
    uartChannel.setTarget(txCharacteristic);
    exchange.start();
}

void Device::serviceError(QLowEnergyService::ServiceError error)
{
    qWarning("service error %d", static_cast<int>(error));
    // A change that did not reach a loaded device is named and offered again;
    // the link is still up, and the page keeps showing what the device holds.
    if (error == QLowEnergyService::CharacteristicWriteError && exchange.writeFailed() && loadDone)
        return;
    link.stopSetupClock();
    // The reconnection below is the retry: no automatic search besides it.
    retryPending = true;
    reportError(QT_TRANSLATE_NOOP("main", "Connection error; connecting again in 3 seconds"));
    timer->start(3000);
}

void Device::timeoutTimerSlot()
{
    retryPending = false;
    if (scanning) {
        qWarning("timeout handler but device scanning");
        return;
    }
    // The abandoned attempt is released here, so that nothing it reports
    // later (it may still complete) reaches the user: one outcome only.
    if (link.service())
        releaseService();
    if (link.controller())
        releaseController();
    disconnectFromDevice();
    qDebug("Could not connect to : %s", currentAddress.toUtf8().constData());
    qDebug("No more addresses to try");
    updateSpinner();
    reportError(unlessHostExplains(QT_TRANSLATE_NOOP("main", "No device found")));
}

// Drops the link of a set-up that failed and searches again.
void Device::leaveDeadEnd()
{
    qInfo("dropping the unusable link to search again");
    // Set before disconnecting, so that it already holds if the disconnection is reported at once.
    retryPending = true;
    disconnectFromDevice();
}
