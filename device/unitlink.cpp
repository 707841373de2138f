/*
 * Takes one connection through its life: open makes the controller, connectToUnit starts the link,
 * takeService makes the UART service object and enableNotifications completes the set-up. Relayed
 * signals pass only while their sender is the current controller or service, so the release
 * methods clear the member before they deal with the old object. How a controller is let go of
 * depends on whether it is still connected and whether the system held the link first.
 */
#include "unitlink.h"

#include "systemlink.h"
#include "uartprofile.h"

#include <QLowEnergyDescriptor>

#include <utility>

namespace {

// In milliseconds, counted from the connection until enableNotifications or stopSetupClock stops
// the clock.
constexpr int setupLimitMs = 3000;

// Where the UART service's notifications are switched on and off.
QLowEnergyDescriptor notificationSwitch(const QLowEnergyService &service)
{
    return service.characteristic(UartProfile::notifyCharacteristicUuid())
        .descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
}

} // namespace

UnitLink::UnitLink(QObject *parent) : QObject(parent)
{
    setupClock.setSingleShot(true);
    connect(&setupClock, &QTimer::timeout, this, &UnitLink::setupTimedOut);
}

UnitLink::~UnitLink()
{
    closeNow();
}

QLowEnergyController *UnitLink::open(const QBluetoothDeviceInfo &info, bool held)
{
    linkHeldBySystem = held;
    QLowEnergyController *c = QLowEnergyController::createCentral(info);
    // An earlier controller must have been released by now, since only the pointer is replaced
    // here.
    unitController = c;
    if (!c)
        return nullptr;
    relay(c, &QLowEnergyController::stateChanged, &UnitLink::stateChanged);
    relay(c, &QLowEnergyController::connected, &UnitLink::connected);
    relay(c, &QLowEnergyController::errorOccurred, &UnitLink::errorOccurred);
    relay(c, &QLowEnergyController::disconnected, &UnitLink::disconnected);
    relay(c, &QLowEnergyController::serviceDiscovered, &UnitLink::serviceDiscovered);
    relay(c, &QLowEnergyController::discoveryFinished, &UnitLink::discoveryFinished);
    connect(c, &QLowEnergyController::connected, this, [this, c] {
        // This runs after the relayed connected signal. If a directly connected receiver let go of
        // the controller there, the clock must not start for it.
        if (c == unitController)
            setupClock.start(setupLimitMs);
    });
    return c;
}

void UnitLink::connectToUnit()
{
    // The address type applies to the connection made next, so it has to be set first.
    unitController->setRemoteAddressType(QLowEnergyController::PublicAddress);
    unitController->connectToDevice();
}

bool UnitLink::linkUp() const
{
    return unitController && unitController->state() != QLowEnergyController::UnconnectedState;
}

bool UnitLink::ownLinkClosing() const
{
    return linkUp() && !linkHeldBySystem;
}

bool UnitLink::systemLinkUp() const
{
    return linkUp() && linkHeldBySystem;
}

UnitLink::ServiceTaken UnitLink::takeService(const QBluetoothUuid &uuid)
{
    // Once a UART service is taken, further reports are ignored until releaseService or closeNow
    // clears the pointer.
    if (uartService || uuid.toString() != UartProfile::serviceText)
        return ServiceTaken::Ignored;
    QLowEnergyService *s = unitController->createServiceObject(uuid);
    if (!s)
        return ServiceTaken::Failed;
    uartService = s;
    relay(s, &QLowEnergyService::stateChanged, &UnitLink::serviceStateChanged);
    relay(s, &QLowEnergyService::errorOccurred, &UnitLink::serviceError);
    relay(s, &QLowEnergyService::characteristicWritten, &UnitLink::written);
    connect(s, &QLowEnergyService::characteristicChanged, this,
            [this, s](const QLowEnergyCharacteristic &c, const QByteArray &value) {
                // Values that arrive before enableNotifications, or from a service already let go
                // of, are dropped.
                if (s == uartService && notificationsOn)
                    emit notified(c, value);
            });
    return ServiceTaken::Made;
}

QLowEnergyCharacteristic UnitLink::writeCharacteristic() const
{
    // Requires that takeService has made the service and that it has not been released since.
    return uartService->characteristic(UartProfile::writeCharacteristicUuid());
}

QLowEnergyCharacteristic UnitLink::notifyCharacteristic() const
{
    return uartService->characteristic(UartProfile::notifyCharacteristicUuid());
}

void UnitLink::enableNotifications()
{
    setupClock.stop();
    qInfo("enabling notify");
    uartService->writeDescriptor(notificationSwitch(*uartService), UartProfile::notificationsOn());
    // Set when the write is requested, not when it is confirmed, so a notification that arrives
    // early is still passed on.
    notificationsOn = true;
}

bool UnitLink::endOwnLink()
{
    if (!linkUp() || linkHeldBySystem)
        return false;
    unitController->disconnectFromDevice();
    return true;
}

void UnitLink::releaseService()
{
    // Needs a service in place, and must run before releaseController: systemLinkUp below looks at
    // the controller, and without one the notifications would stay on over a held link.
    QLowEnergyService *old = std::exchange(uartService, nullptr);
    // Our notification session would outlive us on a link the system keeps.
    if (std::exchange(notificationsOn, false) && systemLinkUp()) {
        qInfo("disabling notify");
        old->writeDescriptor(notificationSwitch(*old), UartProfile::notificationsOff());
    }
    old->deleteLater();
}

void UnitLink::releaseController()
{
    QLowEnergyController *old = std::exchange(unitController, nullptr);
    if (old->state() == QLowEnergyController::UnconnectedState) {
        old->deleteLater();
    } else if (linkHeldBySystem) {
        // Disconnecting it, or destroying it while connected (its destructor
        // disconnects), would end the link for the system too: it is kept
        // until the link ends by itself.
        old->disconnect(this);
        leaveLinkToSystem(old);
        // The old controller is its own context object here, so this clean-up still works after
        // the UnitLink is gone.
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

void UnitLink::closeNow()
{
    // The service is deleted before the controller it came from; deleting null does nothing, so no
    // service need have been taken.
    delete std::exchange(uartService, nullptr);
    notificationsOn = false;
    if (systemLinkUp()) {
        // Deliberately left alive: its destructor would disconnect the
        // device, ending the link the system keeps (the user's pointer).
        unitController->disconnect(this);
        leaveLinkToSystem(std::exchange(unitController, nullptr));
    }
    // After the held case the member is already null and nothing happens. Otherwise the
    // controller's destructor ends a link of our own.
    delete std::exchange(unitController, nullptr);
}
