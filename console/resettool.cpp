#include "resettool.h"

#include "commandline.h"

#include "device/bluetoothhost.h"
#include "device/uartprofile.h"

#include <QCoreApplication>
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
// The link goes with the tool: a link we opened ends, one the system held
// before us stays up.
ResetTool::~ResetTool()
{
    // Nothing these report while they go may reach the tool.
    for (QObject *object :
         std::initializer_list<QObject *>{timeoutTimer.get(), finder.get(), link.get()}) {
        if (object)
            QObject::disconnect(object, nullptr, nullptr, nullptr);
    }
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

    finder = std::make_unique<UnitFinder>();
    QObject::connect(
        finder.get(), &UnitFinder::unitSeen, finder.get(),
        [this](const QBluetoothDeviceInfo &info, bool first) {
            if (first)
                unitSeen(info);
        },
        Qt::DirectConnection);
    QObject::connect(
        finder.get(), &UnitFinder::failed, finder.get(),
        [this](QBluetoothDeviceDiscoveryAgent::Error error) {
            if (verbose)
                qInfo("discovery error %d", static_cast<int>(error));
            finish(ConsoleExit::NotFound);
        },
        Qt::DirectConnection);
    QObject::connect(
        finder.get(), &UnitFinder::finished, finder.get(), [this] { searchFinished(); },
        Qt::DirectConnection);
    finder->start();
    takeHeldAtOnce();
    return 0;
}

// The units the system knows came with the start: the one it holds is this
// computer's pointer, and it is the one meant.
void ResetTool::takeHeldAtOnce()
{
    if (found || outcome.decided() || !wantedAddress.isEmpty())
        return;
    const std::optional<UnitSightings::Unit> held = finder->sightings().onlyHeld();
    if (!held)
        return;
    log("the system holds a vuno: resetting that one");
    finder->stop();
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
    switch (finder->sightings().outcome(false)) {
    case UnitSightings::Outcome::NoneFound:
        log("did not find any vuno devices");
        finish(ConsoleExit::NotFound);
        break;
    case UnitSightings::Outcome::LoadOne:
        found = true;
        connectTo(finder->sightings().unitToLoad()->info);
        break;
    case UnitSightings::Outcome::Choose:
        log("several Vuno X in range; name one by its address");
        if (verbose) {
            for (const UnitSightings::Unit &unit : finder->sightings().units())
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
// the finder counts every unit until the search ends.
void ResetTool::unitSeen(const QBluetoothDeviceInfo &info)
{
    if (found || wantedAddress.isEmpty() || info.address().toString() != wantedAddress)
        return;
    found = true;
    connectTo(info);
}

void ResetTool::connectTo(const QBluetoothDeviceInfo &info)
{
    link = std::make_unique<UnitLink>();
    if (!link->open(info, BluetoothHost::holdsLink(info.address()))) {
        log("error creating qt controller");
        finish(ConsoleExit::NoController);
        return;
    }
    UnitLink *l = link.get();
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        l, &UnitLink::connected, l,
        [this] {
            log("controller connected");
            link->controller()->discoverServices();
        },
        direct);
    QObject::connect(
        l, &UnitLink::disconnected, l, [this] { linkDropped(); }, direct);
    QObject::connect(
        l, &UnitLink::errorOccurred, l,
        [this] {
            log("controller error");
            finish(ConsoleExit::ConnectionFailed);
        },
        direct);
    QObject::connect(
        l, &UnitLink::serviceDiscovered, l,
        [this](const QBluetoothUuid &uuid) { serviceFound(uuid); }, direct);
    QObject::connect(
        l, &UnitLink::discoveryFinished, l,
        [this] {
            if (link->service())
                return;
            log("service scan done, did not find uart service");
            finish(ConsoleExit::NotFound);
        },
        direct);
    QObject::connect(
        l, &UnitLink::serviceStateChanged, l,
        [this](QLowEnergyService::ServiceState state) { serviceStateChanged(state); }, direct);
    QObject::connect(
        l, &UnitLink::serviceError, l,
        [this](QLowEnergyService::ServiceError error) {
            if (verbose)
                qInfo("error service handler %d", static_cast<int>(error));
            finish(ConsoleExit::ServiceUnusable);
        },
        direct);
    QObject::connect(
        l, &UnitLink::written, l,
        [this](const QLowEnergyCharacteristic &c) {
            if (writePending && c.uuid() == UartProfile::writeCharacteristicUuid())
                finish(ConsoleExit::Done);
        },
        direct);
    timeoutTimer->start(guardMs);
    link->connectToUnit();
}

void ResetTool::serviceFound(const QBluetoothUuid &uuid)
{
    switch (link->takeService(uuid)) {
    case UnitLink::ServiceTaken::Ignored:
        return;
    case UnitLink::ServiceTaken::Failed:
        log("vuno does not have uart service?");
        finish(ConsoleExit::ServiceUnusable);
        return;
    case UnitLink::ServiceTaken::Made:
        break;
    }
    // A device that never finishes describing its service would leave a
    // script waiting for ever: the details get the same time limit.
    timeoutTimer->start(guardMs);
    link->service()->discoverDetails(QLowEnergyService::FullDiscovery);
}

void ResetTool::serviceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered)
        return;
    // Handles are kept no longer than needed: they share the service's data.
    const QLowEnergyCharacteristic writeCharacteristic = link->writeCharacteristic();
    if (!UartProfile::canRead(link->notifyCharacteristic()))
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
    link->service()->writeCharacteristic(writeCharacteristic, QByteArrayLiteral("reset"),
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
