#include "device.h"
#include "bluetoothhost.h"
#include "hostwatch.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QTimer>

#include <utility>

namespace {

void registerSlotArgumentTypes()
{
    qRegisterMetaType<QBluetoothDeviceInfo>("QBluetoothDeviceInfo");
    qRegisterMetaType<QBluetoothDeviceDiscoveryAgent::Error>(
        "QBluetoothDeviceDiscoveryAgent::Error");
    qRegisterMetaType<QBluetoothUuid>("QBluetoothUuid");
    qRegisterMetaType<QLowEnergyController::Error>("QLowEnergyController::Error");
    qRegisterMetaType<QLowEnergyController::ControllerState>(
        "QLowEnergyController::ControllerState");
    qRegisterMetaType<QLowEnergyService::ServiceState>("QLowEnergyService::ServiceState");
    qRegisterMetaType<QLowEnergyCharacteristic>("QLowEnergyCharacteristic");
    qRegisterMetaType<QByteArray>("QByteArray");
}

QTimer *singleShotTimer(QObject *parent)
{
    auto *t = new QTimer(parent);
    t->setSingleShot(true);
    return t;
}

} // namespace

Device::Device()
{
    registerSlotArgumentTypes();
    qInfo("constructor");

    timer = singleShotTimer(this);
    connect(timer, &QTimer::timeout, this, &Device::disconnectFromDevice);
    timeoutTimer = singleShotTimer(this);
    connect(timeoutTimer, SIGNAL(timeout()), this, SLOT(timeoutTimerSlot()));
    connect(&link, &UnitLink::setupTimedOut, this, [this] {
        qWarning("uart service set-up timed out");
        failSetup(QT_TRANSLATE_NOOP("main", "Error connecting to device."));
    });

    connect(&clock, &SearchClock::due, this, &Device::searchByItself);
    connect(&clock, &SearchClock::secondsChanged, this, &Device::searchAgainInChanged);
    hostWatch = new HostWatch(this);
    connect(hostWatch, &HostWatch::poweredOn, this, [this] {
        clearStaleHostMessage();
        if (waitingForPower)
            searchNow("the adapter is on");
    });
    // A held unit that the system brought back loads at once: the search
    // finds it among the units the system knows as it starts.
    connect(hostWatch, &HostWatch::linkUp, this, [this] {
        if (clock.isWaiting())
            searchNow("the system connected the device");
    });
    connect(hostWatch, &HostWatch::serviceStarted, this, [this] {
        if (clock.isWaiting())
            searchNow("the Bluetooth service started");
    });
    connect(this, &Device::loadDoneChanged, this, [this] {
        if (loadDone)
            schedule.restart();
    });

    connect(&finder, &UnitFinder::unitSeen, this, [](const QBluetoothDeviceInfo &info, bool first) {
        if (first)
            qInfo("found vuno %s", qUtf8Printable(info.address().toString()));
    });
    connect(&link, &UnitLink::stateChanged, this, &Device::controllerStateChanged);
    connect(&link, &UnitLink::connected, this, &Device::deviceConnected);
    connect(&link, &UnitLink::errorOccurred, this, &Device::errorReceived);
    connect(&link, &UnitLink::disconnected, this, &Device::deviceDisconnected);
    connect(&link, &UnitLink::serviceDiscovered, this, &Device::addLowEnergyService);
    connect(&link, &UnitLink::discoveryFinished, this, &Device::serviceScanDone);
    connect(&link, &UnitLink::serviceStateChanged, this, &Device::serviceDetailsDiscovered);
    connect(&link, &UnitLink::serviceError, this, &Device::serviceError);
    connect(&link, &UnitLink::notified, this, &Device::rxRead);
    connect(&link, &UnitLink::written, this, &Device::commandAcknowledged);
    connect(&finder, &UnitFinder::failed, this, &Device::deviceScanError);
    connect(&finder, &UnitFinder::finished, this, &Device::deviceScanFinished);

    connect(&exchange, &SettingsExchange::valueChanged, this, &Device::announceSetting);
    connect(&exchange, &SettingsExchange::confirmed, this, &Device::settingConfirmed);
    connect(&exchange, &SettingsExchange::changeFailed, this, &Device::reportChangeFailure);
    // A message about a change goes by itself once a later one succeeds.
    connect(&exchange, &SettingsExchange::confirmed, this, [this] {
        if (changeToRetry)
            setError(QString());
    });
    connect(&exchange, &SettingsExchange::message, this, &Device::setError);
    connect(&exchange, &SettingsExchange::loaded, this, &Device::settingsLoaded);
    connect(&exchange, &SettingsExchange::fetchFailed, this, [this] {
        // The link is up but the settings cannot be read: the banner's click
        // drops it and searches again.
        failSetup(QT_TRANSLATE_NOOP("main", "Error getting Vuno configs"));
    });

    // Read once the settings are in: their reads share the controller's one
    // queue of GATT operations, where they would hold back the exchange's
    // commands. Queued, so that the load finishes first: opening a service
    // waits for the bus.
    connect(
        this, &Device::loadDoneChanged, this,
        [this] {
            if (loadDone && link.controller())
                battery.start(link.controller());
        },
        Qt::QueuedConnection);

    startDeviceDiscovery();
}

Device::~Device()
{
    // Objects of a live connection are released here; the event loop that
    // would run their deferred deletion has already ended.
    link.closeNow();
}

// Announces also an unchanged text: the documents clear an error by writing
// an empty one, and a repeated error must show again.
void Device::setError(const QString &text)
{
    changeToRetry.reset();
    errorMsg = text;
    emit errorMsgChanged();
    if (!text.isEmpty())
        awaitNextSearch();
}

void Device::reportError(const char *sourceText)
{
    setError(QCoreApplication::translate("main", sourceText));
}

// The link is up but cannot be used: say so and let the banner lead on.
void Device::failSetup(const char *sourceText)
{
    link.stopSetupClock();
    setupFailed = true;
    reportError(sourceText);
}

// An outcome that the local stack explains (no Bluetooth service, no
// adapter, or a switched-off one) gets that message instead.
const char *Device::unlessHostExplains(const char *sourceText) const
{
    if (!BluetoothHost::serviceRunning())
        return QT_TRANSLATE_NOOP("main", "The Bluetooth service is not running.");
    if (!BluetoothHost::hasAdapter())
        return QT_TRANSLATE_NOOP("main", "No Bluetooth adapter found.");
    if (BluetoothHost::isPoweredOff())
        return QT_TRANSLATE_NOOP("main", "The Bluetooth adapter is powered off.");
    return sourceText;
}

// A message about the adapter that is no longer true goes at once.
void Device::clearStaleHostMessage()
{
    if (errorMsg == QCoreApplication::translate("main", "The Bluetooth adapter is powered off."))
        setError(QString());
}

QString Device::unitName() const
{
    return currentDevice.getDevice().isValid() ? currentDevice.getName() : QString();
}

QString Device::unitAddress() const
{
    return currentDevice.getDevice().isValid() ? currentDevice.getAddress() : QString();
}

bool Device::hasControllerError() const
{
    return link.controller() && link.controller()->error() != QLowEnergyController::NoError;
}

void Device::updateSpinner()
{
    const bool spin = connecting || scanning || (connected && !loadDone);
    if (spin == showSpinner)
        return;
    showSpinner = spin;
    qInfo("spinner %d scan %d conn %d load %d connected %d", showSpinner, scanning, connecting,
          loadDone, connected);
    emit showSpinnerChanged();
}

void Device::settingsLoaded()
{
    connecting = false;
    loadDone = true;
    emit loadDoneChanged();
    updateSpinner();
}

// Replies carry no tag: the exchange matches them to its commands.
void Device::rxRead(const QLowEnergyCharacteristic &, const QByteArray &array)
{
    exchange.notified(array);
}

void Device::commandAcknowledged()
{
    exchange.acknowledged();
}

void Device::writeSetting(Conf::Index index, int value)
{
    const int before = exchange.value(index);
    if (before == value)
        return;
    exchange.write(index, value);
    emit changeWritten(index, before, value);
}

void Device::reportChangeFailure(Conf::Index index, int wanted, const QString &text)
{
    setError(text);
    changeToRetry = {index, wanted};
    emit changeNotTaken(index, wanted);
}

void Device::tryAgain()
{
    const auto change = changeToRetry;
    setError(QString());
    if (change)
        writeSetting(change->first, change->second);
}

void Device::setDragging(bool on)
{
    if (dragging == on)
        return;
    dragging = on;
    exchange.setDragging(on);
    emit draggingChanged();
}

void Device::restoreSetting(Conf::Index index, int value)
{
    exchange.restore(index, value);
}
