/*
 * Emulates a BlueZ adapter on D-Bus: the property values live in the BusObject base, and the
 * Adapter1 adaptor forwards bus calls to the methods here. m_discoveryClients tells who is
 * discovering and m_transports what each client wants scanned; they are separate because a filter
 * may be set before discovery starts and stays after StopDiscovery. Discovery and removal requests
 * are logged before they are checked, so refused ones appear in the log too.
 */
#include "adapterobject.h"

#include "model/eventlog.h"

namespace {
const QStringList transports = {QStringLiteral("auto"), QStringLiteral("bredr"),
                                QStringLiteral("le")};
} // namespace

AdapterObject::AdapterObject(const AdapterSetup &setup, EventLog *log, QObject *parent)
    : BusObject(QStringLiteral("/org/bluez/hci0"), QStringLiteral("org.bluez.Adapter1"), parent),
      m_log(log)
{
    // A client that leaves the bus loses its filter as well as its discovery.
    connect(&m_discoveryClients, &ClientSet::left, this, [this](const QString &client) {
        m_transports.remove(client);
        updateDiscovering();
    });
    setValue(QStringLiteral("Address"), setup.address);
    setValue(QStringLiteral("AddressType"), QStringLiteral("public"));
    setValue(QStringLiteral("Name"), setup.name);
    setValue(QStringLiteral("Alias"), setup.name);
    setValue(QStringLiteral("Class"), QVariant::fromValue<quint32>(0x7c010c));
    setValue(QStringLiteral("Powered"), setup.powered);
    setValue(QStringLiteral("Discoverable"), false);
    setValue(QStringLiteral("DiscoverableTimeout"), QVariant::fromValue<quint32>(180));
    setValue(QStringLiteral("Pairable"), true);
    setValue(QStringLiteral("PairableTimeout"), QVariant::fromValue<quint32>(0));
    setValue(QStringLiteral("Discovering"), false);
    setValue(QStringLiteral("UUIDs"), QStringList());
    // Not leaked: the adapter is its parent and deletes it. Qt D-Bus finds adaptors among an
    // object's children.
    new Adapter1(this);
}

// Going down, the controller drops its links first, then discovery ends, then
// Powered turns false.
void AdapterObject::setPowered(bool powered)
{
    // Setting the present state again neither logs nor signals anything.
    if (powered == isPowered())
        return;
    m_log->record(QStringLiteral("powered"), {{QStringLiteral("powered"), powered}});
    if (!powered) {
        emit poweringOff();
        m_discoveryClients.clear();
        updateDiscovering();
    }
    setValue(QStringLiteral("Powered"), powered);
}

// Unlike switching the power off, this also forgets the filters, leaves Powered as it was and does
// not emit poweringOff.
void AdapterObject::unplug()
{
    m_discoveryClients.clear();
    m_transports.clear();
    setValue(QStringLiteral("Discovering"), false);
    emit scanChanged();
}

// When it returns true the call has already been answered with an error, so the caller must only
// return.
bool AdapterObject::refuseWhenOff()
{
    if (isPowered())
        return false;
    fail(BluezError::notReady());
    return true;
}

void AdapterObject::startDiscovery()
{
    m_log->record(QStringLiteral("discovery-start"), {{QStringLiteral("client"), caller()}});
    if (refuseWhenOff())
        return;
    // Each client holds at most one discovery; a second start by the same client is refused.
    if (m_discoveryClients.contains(caller())) {
        fail(BluezError::inProgress());
        return;
    }
    m_discoveryClients.add(caller(), connection());
    // A filter set before the start is kept; a client without one scans both kinds.
    if (!m_transports.contains(caller()))
        m_transports.insert(caller(), QStringLiteral("auto"));
    updateDiscovering();
}

void AdapterObject::stopDiscovery()
{
    m_log->record(QStringLiteral("discovery-stop"), {{QStringLiteral("client"), caller()}});
    if (refuseWhenOff())
        return;
    if (!m_discoveryClients.contains(caller())) {
        fail(BluezError::failed(QStringLiteral("No discovery started")));
        return;
    }
    m_discoveryClients.remove(caller());
    // Discovering stays true while another client remains.
    updateDiscovering();
}

void AdapterObject::setDiscoveryFilter(const QVariantMap &filter)
{
    QJsonObject fields{{QStringLiteral("client"), caller()}};
    for (auto it = filter.cbegin(); it != filter.cend(); ++it)
        fields.insert(it.key(), QJsonValue::fromVariant(it.value()));
    m_log->record(QStringLiteral("discovery-filter"), fields);
    if (refuseWhenOff())
        return;
    // A filter without Transport puts the client back to auto: after "le", a filter holding only
    // RSSI makes it scan both kinds again.
    const QString transport =
        filter.value(QStringLiteral("Transport"), QStringLiteral("auto")).toString();
    if (!transports.contains(transport)) {
        fail(BluezError::invalidArguments());
        return;
    }
    m_transports.insert(caller(), transport);
    // The filter of a client that is not discovering changes nothing scanned yet, so nobody is
    // told.
    if (m_discoveryClients.contains(caller()))
        emit scanChanged();
}

// One matching client is enough. With one client on "le" and another on "bredr" both kinds are
// scanned; when the second stops, its filter remains but no longer counts, and only LE is left.
bool AdapterObject::isScanningFor(bool classicDevices) const
{
    const QString wanted = classicDevices ? QStringLiteral("bredr") : QStringLiteral("le");
    for (auto it = m_transports.cbegin(); it != m_transports.cend(); ++it) {
        if (m_discoveryClients.contains(it.key()) &&
            (it.value() == QLatin1String("auto") || it.value() == wanted))
            return true;
    }
    return false;
}

void AdapterObject::removeDevice(const QDBusObjectPath &device)
{
    const QString devicePath = device.path();
    m_log->record(QStringLiteral("remove-device"), {{QStringLiteral("path"), devicePath}});
    // Without a remover set, every device counts as unknown.
    if (!m_removeDevice || !m_removeDevice(devicePath))
        fail(BluezError::doesNotExist());
}

void AdapterObject::updateDiscovering()
{
    setValue(QStringLiteral("Discovering"), isDiscovering());
    // Sent even if Discovering did not change, since another client joining or leaving can alter
    // what is scanned.
    emit scanChanged();
}
