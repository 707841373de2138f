#include "bluetoothhost.h"
#include "device.h"
#include "stdoutline.h"

#include <QBluetoothAddress>
#include <QMetaEnum>

namespace {

// Text for discovery errors without a message of their own: the enumerator's
// key as the agent's meta-object names it.
QString discoveryErrorKey(QBluetoothDeviceDiscoveryAgent::Error error)
{
    static const QMetaEnum errors = [] {
        const QMetaObject &mo = QBluetoothDeviceDiscoveryAgent::staticMetaObject;
        return mo.enumerator(mo.indexOfEnumerator("Error"));
    }();
    return QString::fromLatin1(errors.valueToKey(error));
}

} // namespace

// A search asked for (the window opening, the banner pressed): at once, and
// the next automatic one comes after the shortest wait again.
void Device::startDeviceDiscovery()
{
    stopWaiting();
    schedule.restart();
    search();
}

void Device::search()
{
    if (scanning) {
        qInfo("already scanning");
        return;
    }
    if (clearing) {
        qInfo("clearing old state, cannot start discovery");
        return;
    }
    if (connecting) {
        qWarning("connecting or clearning state");
        return;
    }
    if (connected) {
        if (setupFailed) {
            leaveDeadEnd();
            return;
        }
        qWarning("start discovery but already connected?");
        return;
    }

    qInfo("start search");
    if (!finder.start())
        return;
    scanning = true;
    emit scanningChanged();
    updateSpinner();
    // Units the system knows came with the start; a held one is among them.
    loadHeldAtOnce();
}

// The one unit the system holds is this computer's pointer: no need to wait
// for the search to count the others.
void Device::loadHeldAtOnce()
{
    if (listAsked)
        return;
    const std::optional<UnitSightings::Unit> held = finder.sightings().onlyHeld();
    if (!held)
        return;
    qInfo("the system holds %s: loading it at once",
          qUtf8Printable(held->info.address().toString()));
    loadUnit(held->info);
}

void Device::deviceScanFinished()
{
    // A search given up for a unit loaded meanwhile has no outcome.
    if (!scanning)
        return;
    qInfo("scan done");
    scanning = false;
    emit scanningChanged();

    switch (finder.sightings().outcome(listAsked)) {
    case UnitSightings::Outcome::NoneFound:
        setShownUnits({}, listAsked);
        reportError(unlessHostExplains(QT_TRANSLATE_NOOP("main", "Could not find Vuno X")));
        updateSpinner();
        break;
    case UnitSightings::Outcome::Choose:
        listUnits();
        updateSpinner();
        break;
    case UnitSightings::Outcome::LoadOne:
        loadUnit(finder.sightings().unitToLoad()->info);
        break;
    }
}

// Nothing is connected before the user chooses; the list is searched again
// while it shows, so that a unit that left goes.
void Device::listUnits()
{
    QVariantList list;
    for (const UnitSightings::Unit &unit : finder.sightings().units()) {
        const QString address = unit.info.address().toString();
        list.append(QVariantMap{
            {QStringLiteral("address"), address},
            {QStringLiteral("name"), unit.info.name()},
            {QStringLiteral("nearness"), int(nearness(unit.info.rssi()))},
            {QStringLiteral("held"), unit.held},
            {QStringLiteral("remembered"), unitRecall ? unitRecall(address) : QStringList()}});
    }
    setShownUnits(list, true);
    if (list.size() > 1)
        reportError(QT_TRANSLATE_NOOP("main", "Several Vuno X are in range. Choose one."));
    else if (!errorMsg.isEmpty())
        setError(QString());
    awaitNextSearch();
}

void Device::setShownUnits(const QVariantList &list, bool choose)
{
    if (list == shownUnits && choose == choosing)
        return;
    shownUnits = list;
    choosing = choose;
    emit unitsChanged();
}

void Device::loadUnit(const QBluetoothDeviceInfo &info)
{
    if (scanning) {
        finder.stop();
        scanning = false;
        emit scanningChanged();
    }
    stopWaiting();
    listAsked = false;
    setShownUnits({}, false);
    currentDevice.setDevice(info);
    emit unitChanged();
    // The message of the outcome that led here is over.
    if (!errorMsg.isEmpty())
        setError(QString());
    connecting = true;
    emit connectingChanged();
    scanServices(currentAddress);
}

void Device::chooseUnit(const QString &address)
{
    const std::optional<UnitSightings::Unit> unit = finder.sightings().find(address);
    if (!choosing || !unit || connecting || connected) {
        qInfo("no unit %s to choose", qUtf8Printable(address));
        return;
    }
    qInfo("chosen %s", qUtf8Printable(address));
    loadUnit(unit->info);
}

void Device::showUnits()
{
    qInfo("listing the units");
    listAsked = true;
    if (!connected && !connecting) {
        startDeviceDiscovery();
        return;
    }
    // Let go of the unit (a link the system holds stays up) and search.
    retryPending = true;
    disconnectFromDevice();
}

void Device::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    writeStdoutLine("scan error" + std::to_string(static_cast<int>(error)));

    // A search that the adapter's switching off broke off is reported by the
    // agent as an input/output error.
    if (error == QBluetoothDeviceDiscoveryAgent::InputOutputError && BluetoothHost::isPoweredOff())
        error = QBluetoothDeviceDiscoveryAgent::PoweredOffError;
    switch (error) {
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        reportError(QT_TRANSLATE_NOOP("main", "The Bluetooth adapter is powered off."));
        break;
    case QBluetoothDeviceDiscoveryAgent::InputOutputError:
        // Also what Qt reports when it finds no daemon or no adapter.
        reportError(unlessHostExplains(QT_TRANSLATE_NOOP("main", "Error connecting to device.")));
        break;
    case QBluetoothDeviceDiscoveryAgent::UnknownError:
        reportError(QT_TRANSLATE_NOOP("main", "The Bluetooth search failed."));
        break;
    default:
        setError(QStringLiteral("Error: ") + discoveryErrorKey(error));
        break;
    }

    scanning = false;
    emit scanningChanged();
    updateSpinner();
}
