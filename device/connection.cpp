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

    // Our own link that is still going down must not pass for one the
    // system holds.
    const bool ownLinkClosing = controller && !linkHeldBySystem &&
                                controller->state() != QLowEnergyController::UnconnectedState;
    if (uartService) {
        qInfo("deleting old uart");
        releaseService();
    }
    if (controller) {
        qInfo("deleting old controller");
        releaseController();
        currentAddress = address;
    }
    setupFailed = false;
    // Noted before connecting: once we are connected too, the system's list
    // of links no longer tells who opened this one.
    linkHeldBySystem = !ownLinkClosing && BluetoothHost::holdsLink(info.address());
    if (linkHeldBySystem)
        qInfo("the system holds the link already");

    qInfo("creating controller");
    controller = QLowEnergyController::createCentral(info);
    connect(controller, &QLowEnergyController::stateChanged, this, &Device::controllerStateChanged);
    connect(controller, &QLowEnergyController::connected, this, &Device::deviceConnected);
    connect(controller, &QLowEnergyController::errorOccurred, this, &Device::errorReceived);
    connect(controller, &QLowEnergyController::disconnected, this, &Device::deviceDisconnected);
    connect(controller, &QLowEnergyController::serviceDiscovered, this,
            &Device::addLowEnergyService);
    connect(controller, &QLowEnergyController::discoveryFinished, this, &Device::serviceScanDone);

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
    controller->setRemoteAddressType(QLowEnergyController::PublicAddress);
    connecting = true;
    emit connectingChanged();
    updateSpinner();
    timeoutTimer->start(3000);
    controller->connectToDevice();
}

void Device::deviceConnected()
{
    if (fromStaleController())
        return;
    qInfo("connected");
    timeoutTimer->stop();
    connecting = false;
    emit connectingChanged();
    connected = true;
    emit connectedChanged();
    updateSpinner();
    setupTimer->start(3000);
    controller->discoverServices();
}

void Device::addLowEnergyService(const QBluetoothUuid &uuid)
{
    if (fromStaleController())
        return;
    const QString text = uuid.toString();
    qInfo("service %s", qUtf8Printable(text));
    if (uartService || text != UartProfile::serviceText)
        return;

    qInfo("found the service");
    QLowEnergyService *service = controller->createServiceObject(uuid);
    if (!service) {
        qWarning("Cannot create service for uuid");
        return;
    }
    qInfo("current state %d", static_cast<int>(service->state()));
    uartService = service;
    uartChannel.setService(service);
    connect(service, &QLowEnergyService::stateChanged, this, &Device::serviceDetailsDiscovered);
    connect(
        service, &QLowEnergyService::errorOccurred, service,
        [this, service](QLowEnergyService::ServiceError error) {
            if (service == uartService)
                serviceError(error);
        },
        Qt::DirectConnection);
}

void Device::serviceScanDone()
{
    if (fromStaleController())
        return;
    qInfo("service scan done");
    if (!uartService) {
        qWarning("no uart service");
        failSetup(QT_TRANSLATE_NOOP("main", "Error connecting to device."));
        return;
    }
    uartService->discoverDetails(QLowEnergyService::FullDiscovery);
}

void Device::serviceDetailsDiscovered(QLowEnergyService::ServiceState newState)
{
    if (newState != QLowEnergyService::RemoteServiceDiscovered || !uartService ||
        fromStaleService())
        return;
    qInfo("service details discover");

    const QLowEnergyCharacteristic txCharacteristic =
        uartService->characteristic(UartProfile::writeCharacteristicUuid());
    rxCharacteristic = uartService->characteristic(UartProfile::notifyCharacteristicUuid());
    const QLowEnergyDescriptor notifyConfig = rxCharacteristic.descriptor(
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);

    if (!UartProfile::canRead(rxCharacteristic))
        writeStdoutLine("rx no read");

    if (!UartProfile::canWrite(txCharacteristic)) {
        qWarning("can't write to device");
        failSetup(QT_TRANSLATE_NOOP("main", "Can't write to device"));
        return;
    }
    setupTimer->stop();
    qInfo("enabling notify");
    uartService->writeDescriptor(notifyConfig, UartProfile::notificationsOn());
    notificationsOn = true;
    connect(uartService, &QLowEnergyService::characteristicChanged, this, &Device::rxRead);
    connect(uartService, &QLowEnergyService::characteristicWritten, this,
            &Device::commandAcknowledged);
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
    setupTimer->stop();
    // The reconnection below is the retry: no automatic search besides it.
    retryPending = true;
    reportError(QT_TRANSLATE_NOOP("main", "Connection error; connecting again in 3 seconds"));
    timer->start(3000);
}

void Device::timerSlot()
{
    disconnectFromDevice();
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
    if (uartService)
        releaseService();
    if (controller)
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
    retryPending = true;
    disconnectFromDevice();
}
