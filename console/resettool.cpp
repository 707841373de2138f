#include "resettool.h"

#include "protocol/uartprofile.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QCoreApplication>
#include <QLowEnergyController>
#include <QTimer>

#include <cstring>

namespace {

constexpr int guardMs = 3000;

// Without "v" the tool prints nothing, not even the framework's warnings: the
// exit code is its whole report.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

ResetTool::ResetTool() : timeoutTimer(new QTimer)
{
    timeoutTimer->setSingleShot(true);
    QObject::connect(timeoutTimer, &QTimer::timeout, timeoutTimer, [this] { timeoutExpired(); });
}

int ResetTool::start(int argc, char **argv)
{
    if (argc != 2)
        return 1;
    verbose = std::strcmp(argv[1], "v") == 0;
    if (!verbose)
        qInstallMessageHandler(discardMessage);

    agent = new QBluetoothDeviceDiscoveryAgent;
    agent->setLowEnergyDiscoveryTimeout(2000);
    QObject::connect(
        agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent,
        [this](const QBluetoothDeviceInfo &info) { deviceFound(info); }, Qt::DirectConnection);
    QObject::connect(
        agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, agent,
        [this](QBluetoothDeviceDiscoveryAgent::Error error) {
            if (verbose)
                qInfo("discovery error %d", static_cast<int>(error));
            finish(2);
        },
        Qt::DirectConnection);
    QObject::connect(
        agent, &QBluetoothDeviceDiscoveryAgent::finished, agent,
        [this] {
            if (found)
                return;
            log("did not find any vuno devices");
            finish(2);
        },
        Qt::DirectConnection);
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    return 0;
}

void ResetTool::log(const char *text) const
{
    if (verbose)
        qInfo("%s", text);
}

// The first outcome decides the exit code; reports that Qt emits while the
// event loop winds down must not overwrite it. Queued, because Qt may report
// a failure from inside start(), before the event loop runs.
void ResetTool::finish(int code)
{
    if (finished)
        return;
    finished = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
}

void ResetTool::deviceFound(const QBluetoothDeviceInfo &info)
{
    if (found || info.name() != QLatin1String("Vuno X"))
        return;
    connectTo(info);
    found = true;
}

void ResetTool::connectTo(const QBluetoothDeviceInfo &info)
{
    controller = QLowEnergyController::createCentral(info);
    if (!controller) {
        log("error creating qt controller");
        finish(5);
        return;
    }
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        controller, &QLowEnergyController::stateChanged, controller, [] {}, direct);
    QObject::connect(
        controller, &QLowEnergyController::connected, controller,
        [this] {
            log("controller connected");
            controller->discoverServices();
        },
        direct);
    QObject::connect(
        controller, &QLowEnergyController::disconnected, controller,
        [this] {
            log("controller disconnect");
            finish(3);
        },
        direct);
    QObject::connect(
        controller, &QLowEnergyController::errorOccurred, controller,
        [this] {
            log("controller error");
            finish(6);
        },
        direct);
    QObject::connect(
        controller, &QLowEnergyController::serviceDiscovered, controller,
        [this](const QBluetoothUuid &uuid) { serviceFound(uuid); }, direct);
    QObject::connect(
        controller, &QLowEnergyController::discoveryFinished, controller,
        [this] {
            if (uartService)
                return;
            log("service scan done, did not find uart service");
            finish(2);
        },
        direct);
    controller->setRemoteAddressType(QLowEnergyController::PublicAddress);
    timeoutTimer->start(guardMs);
    controller->connectToDevice();
}

void ResetTool::serviceFound(const QBluetoothUuid &uuid)
{
    if (uartService || uuid.toString() != UartProfile::serviceText)
        return;
    uartService = controller->createServiceObject(uuid);
    if (!uartService) {
        log("vuno does not have uart service?");
        finish(7);
        return;
    }
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        uartService, &QLowEnergyService::stateChanged, uartService,
        [this](QLowEnergyService::ServiceState state) { serviceStateChanged(state); }, direct);
    QObject::connect(
        uartService, &QLowEnergyService::errorOccurred, uartService,
        [this](QLowEnergyService::ServiceError error) {
            if (verbose)
                qInfo("error service handler %d", static_cast<int>(error));
            finish(7);
        },
        direct);
    QObject::connect(
        uartService, &QLowEnergyService::characteristicWritten, uartService,
        [this](const QLowEnergyCharacteristic &c) {
            if (writePending && c.uuid() == writeCharacteristic.uuid())
                finish(0);
        },
        direct);
    // A device that never finishes describing its service would leave a
    // script waiting for ever: the details get the same time limit.
    timeoutTimer->start(guardMs);
    uartService->discoverDetails(QLowEnergyService::FullDiscovery);
}

void ResetTool::serviceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered)
        return;
    writeCharacteristic = uartService->characteristic(UartProfile::writeCharacteristicUuid());
    notifyCharacteristic = uartService->characteristic(UartProfile::notifyCharacteristicUuid());
    if (!UartProfile::canRead(notifyCharacteristic))
        log("error no read char");
    if (!UartProfile::canWrite(writeCharacteristic)) {
        log("error no write char in uart service");
        finish(8);
        return;
    }
    writeReset();
}

// The device's confirmation of the write ends the run: only then has the
// command reached the device. The guard timer bounds the wait.
void ResetTool::writeReset()
{
    writePending = true;
    timeoutTimer->start(guardMs);
    uartService->writeCharacteristic(writeCharacteristic, QByteArrayLiteral("reset"),
                                     QLowEnergyService::WriteWithResponse);
}

// Every step from the connection request to the write's confirmation has
// this much time; the timer is restarted as each step begins.
void ResetTool::timeoutExpired()
{
    log("timeout");
    finish(2);
}
