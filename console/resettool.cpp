#include "resettool.h"

#include "commandline.h"

#include "device/systemlink.h"
#include "device/uartprofile.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QLowEnergyController>
#include <QTimer>

#include <cstring>
#include <initializer_list>

namespace {

constexpr int guardMs = 3000;

// Without "v" the tool prints nothing, not even the framework's warnings: the
// exit code is its whole report.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

ResetTool::ResetTool() : timeoutTimer(std::make_unique<QTimer>())
{
    timeoutTimer->setSingleShot(true);
    QObject::connect(timeoutTimer.get(), &QTimer::timeout, timeoutTimer.get(),
                     [this] { timeoutExpired(); });
}

// Runs once the event loop has ended, with the exit code already decided.
// Releasing a controller that is still connected disconnects the device,
// which is right for a link we opened; a link the system held before us
// stays up, so that controller is deliberately left alive.
ResetTool::~ResetTool()
{
    // Nothing these report while they go may reach the tool.
    for (QObject *object : std::initializer_list<QObject *>{timeoutTimer.get(), agent.get(),
                                                            controller.get(), uartService.get()}) {
        if (object)
            QObject::disconnect(object, nullptr, nullptr, nullptr);
    }
    uartService.reset();
    if (controller && linkHeldBySystem &&
        controller->state() != QLowEnergyController::UnconnectedState)
        leaveLinkToSystem(controller.release());
}

int ResetTool::start(int argc, char **argv)
{
    if (argc != 2)
        return static_cast<int>(ConsoleExit::UsageError);
    verbose = std::strcmp(argv[1], "v") == 0;
    if (isBluetoothAddress(argv[1]))
        wantedAddress = QString::fromLatin1(argv[1]).toUpper();
    if (!verbose)
        qInstallMessageHandler(discardMessage);

    agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    agent->setLowEnergyDiscoveryTimeout(2000);
    QObject::connect(
        agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, agent.get(),
        [this](const QBluetoothDeviceInfo &info) { deviceFound(info); }, Qt::DirectConnection);
    QObject::connect(
        agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, agent.get(),
        [this](QBluetoothDeviceDiscoveryAgent::Error error) {
            if (verbose)
                qInfo("discovery error %d", static_cast<int>(error));
            finish(ConsoleExit::NotFound);
        },
        Qt::DirectConnection);
    QObject::connect(
        agent.get(), &QBluetoothDeviceDiscoveryAgent::finished, agent.get(),
        [this] { searchFinished(); }, Qt::DirectConnection);
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    takeHeldAtOnce();
    return 0;
}

// The units the system knows came with the start: the one it holds is this
// computer's pointer, and it is the one meant.
void ResetTool::takeHeldAtOnce()
{
    if (found || outcome.decided() || !wantedAddress.isEmpty())
        return;
    const std::optional<UnitSightings::Unit> held = sightings.onlyHeld();
    if (!held)
        return;
    log("the system holds a vuno: resetting that one");
    agent->stop();
    found = true;
    connectTo(held->info);
}

void ResetTool::searchFinished()
{
    if (found)
        return;
    if (!wantedAddress.isEmpty()) {
        log("did not find the vuno at that address");
        finish(ConsoleExit::NotFound);
        return;
    }
    switch (sightings.outcome(false)) {
    case UnitSightings::Outcome::NoneFound:
        log("did not find any vuno devices");
        finish(ConsoleExit::NotFound);
        break;
    case UnitSightings::Outcome::LoadOne:
        found = true;
        connectTo(sightings.unitToLoad()->info);
        break;
    case UnitSightings::Outcome::Choose:
        log("several Vuno X in range; name one by its address");
        if (verbose) {
            for (const UnitSightings::Unit &unit : sightings.units())
                qInfo("%s", qPrintable(unit.info.address().toString()));
        }
        finish(ConsoleExit::SeveralUnits);
        break;
    }
}

void ResetTool::log(const char *text) const
{
    if (verbose)
        qInfo("%s", text);
}

void ResetTool::finish(ConsoleExit code)
{
    outcome.decide(code);
}

// With an address, the unit at it is taken as soon as it is seen; without,
// every unit is counted until the search ends.
void ResetTool::deviceFound(const QBluetoothDeviceInfo &info)
{
    if (found || info.name() != QLatin1String("Vuno X"))
        return;
    if (wantedAddress.isEmpty()) {
        sightings.add(info, QBluetoothLocalDevice().connectedDevices().contains(info.address()));
        return;
    }
    if (info.address().toString() != wantedAddress)
        return;
    found = true;
    connectTo(info);
}

void ResetTool::connectTo(const QBluetoothDeviceInfo &info)
{
    linkHeldBySystem = QBluetoothLocalDevice().connectedDevices().contains(info.address());
    controller.reset(QLowEnergyController::createCentral(info));
    if (!controller) {
        log("error creating qt controller");
        finish(ConsoleExit::NoController);
        return;
    }
    QLowEnergyController *c = controller.get();
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        c, &QLowEnergyController::stateChanged, c, [] {}, direct);
    QObject::connect(
        c, &QLowEnergyController::connected, c,
        [this] {
            log("controller connected");
            controller->discoverServices();
        },
        direct);
    QObject::connect(
        c, &QLowEnergyController::disconnected, c, [this] { linkDropped(); }, direct);
    QObject::connect(
        c, &QLowEnergyController::errorOccurred, c,
        [this] {
            log("controller error");
            finish(ConsoleExit::ConnectionFailed);
        },
        direct);
    QObject::connect(
        c, &QLowEnergyController::serviceDiscovered, c,
        [this](const QBluetoothUuid &uuid) { serviceFound(uuid); }, direct);
    QObject::connect(
        c, &QLowEnergyController::discoveryFinished, c,
        [this] {
            if (uartService)
                return;
            log("service scan done, did not find uart service");
            finish(ConsoleExit::NotFound);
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
    uartService.reset(controller->createServiceObject(uuid));
    if (!uartService) {
        log("vuno does not have uart service?");
        finish(ConsoleExit::ServiceUnusable);
        return;
    }
    QLowEnergyService *service = uartService.get();
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        service, &QLowEnergyService::stateChanged, service,
        [this](QLowEnergyService::ServiceState state) { serviceStateChanged(state); }, direct);
    QObject::connect(
        service, &QLowEnergyService::errorOccurred, service,
        [this](QLowEnergyService::ServiceError error) {
            if (verbose)
                qInfo("error service handler %d", static_cast<int>(error));
            finish(ConsoleExit::ServiceUnusable);
        },
        direct);
    QObject::connect(
        service, &QLowEnergyService::characteristicWritten, service,
        [this](const QLowEnergyCharacteristic &c) {
            if (writePending && c.uuid() == UartProfile::writeCharacteristicUuid())
                finish(ConsoleExit::Done);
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
    // Handles are kept no longer than needed: they share the service's data.
    const QLowEnergyCharacteristic writeCharacteristic =
        uartService->characteristic(UartProfile::writeCharacteristicUuid());
    const QLowEnergyCharacteristic notifyCharacteristic =
        uartService->characteristic(UartProfile::notifyCharacteristicUuid());
    if (!UartProfile::canRead(notifyCharacteristic))
        log("error no read char");
    if (!UartProfile::canWrite(writeCharacteristic)) {
        log("error no write char in uart service");
        finish(ConsoleExit::NotWritable);
        return;
    }
    writeReset(writeCharacteristic);
}

// The device's confirmation of the write ends the run: only then has the
// command reached the device. The guard timer bounds the wait.
void ResetTool::writeReset(const QLowEnergyCharacteristic &writeCharacteristic)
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
    failStep("timeout", ConsoleExit::NotFound);
}

void ResetTool::linkDropped()
{
    failStep("controller disconnect", ConsoleExit::LinkDroppedBeforeWrite);
}

// Once the command has gone out, the device may have reset (a drop may be it
// rebooting): the caller gets 4 and must not simply send it again.
void ResetTool::failStep(const char *text, ConsoleExit code)
{
    if (!writePending) {
        log(text);
        finish(code);
        return;
    }
    if (verbose)
        qInfo("%s, reset not confirmed", text);
    finish(ConsoleExit::ResetUnconfirmed);
}
