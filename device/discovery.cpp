#include "bluetoothhost.h"
#include "device.h"
#include "stdoutline.h"

#include <QBluetoothAddress>
#include <QMetaEnum>

namespace {

const QString vunoName = QStringLiteral("Vuno X");

bool isVuno(const QBluetoothDeviceInfo &info)
{
    return info.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration) &&
           info.name() == vunoName;
}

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
    foundCount = 0;
    foundAddresses.clear();
    discoveryAgent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    if (!discoveryAgent->isActive())
        return;
    scanning = true;
    emit scanningChanged();
    updateSpinner();
}

void Device::addDevice(const QBluetoothDeviceInfo &info)
{
    if (!isVuno(info))
        return;
    const QString address = info.address().toString();
    if (!foundAddresses.contains(address)) {
        qInfo("found vuno %s", qUtf8Printable(address));
        foundAddresses.append(address);
        ++foundCount;
    }
    currentDevice.setDevice(info);
}

void Device::deviceScanFinished()
{
    qInfo("scan done");
    scanning = false;
    emit scanningChanged();

    if (foundCount > 1) {
        reportError(QT_TRANSLATE_NOOP("main", "Paired to too many Vunos, only one allowed"));
        updateSpinner();
    } else if (foundCount == 0) {
        reportError(unlessHostExplains(QT_TRANSLATE_NOOP("main", "Could not find Vuno X")));
        updateSpinner();
    } else {
        // The message of the outcome that led here is over.
        if (!errorMsg.isEmpty())
            setError(QString());
        connecting = true;
        emit connectingChanged();
        scanServices(currentAddress);
    }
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
