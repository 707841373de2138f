#include "device.h"
#include "protocol/uartprofile.h"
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

    if (uartService) {
        qInfo("deleting old uart");
        std::exchange(uartService, nullptr)->deleteLater();
    }
    if (controller) {
        qInfo("deleting old controller");
        // Detach first: the old controller may report its disconnection from
        // inside the call, and that report must not tear down the new attempt.
        QLowEnergyController *old = std::exchange(controller, nullptr);
        old->disconnectFromDevice();
        old->deleteLater();
        currentAddress = address;
    }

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
    if (uartService)
        uartService->discoverDetails(QLowEnergyService::FullDiscovery);
}

void Device::serviceDetailsDiscovered(QLowEnergyService::ServiceState newState)
{
    if (newState != QLowEnergyService::RemoteServiceDiscovered || !uartService ||
        fromStaleService())
        return;
    qInfo("service details discover");

    txCharacteristic = uartService->characteristic(UartProfile::writeCharacteristicUuid());
    rxCharacteristic = uartService->characteristic(UartProfile::notifyCharacteristicUuid());
    const QLowEnergyDescriptor notifyConfig = rxCharacteristic.descriptor(
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);

    if (!UartProfile::canRead(rxCharacteristic))
        writeStdoutLine("rx no read");

    if (!UartProfile::canWrite(txCharacteristic)) {
        qWarning("can't write to device");
        reportError(QT_TRANSLATE_NOOP("main", "Can't write to device"));
        return;
    }
    qInfo("enabling notify");
    uartService->writeDescriptor(notifyConfig, UartProfile::notificationsOn());
    connect(uartService, &QLowEnergyService::characteristicChanged, this, &Device::rxRead);
    connect(uartService, &QLowEnergyService::characteristicWritten, this,
            &Device::commandAcknowledged);
    fetchTimer->start(1000);
    fetchNext();
}

void Device::serviceError(QLowEnergyService::ServiceError error)
{
    qWarning("service error %d", static_cast<int>(error));
    reportError(QT_TRANSLATE_NOOP("main", "Error retrying to connect in 3 seconds"));
    retryPending = true;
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
    disconnectFromDevice();
    qDebug("Could not connect to : %s", currentAddress.toUtf8().constData());
    qDebug("No more addresses to try");
    updateSpinner();
    reportError(QT_TRANSLATE_NOOP("main", "No device found"));
}
