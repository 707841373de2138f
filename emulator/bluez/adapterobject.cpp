#include "adapterobject.h"

#include "world/eventlog.h"

namespace {
const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
const QStringList transports = {QStringLiteral("auto"), QStringLiteral("bredr"),
                                QStringLiteral("le")};
} // namespace

AdapterObject::AdapterObject(const AdapterSetup &setup, EventLog *log, QObject *parent)
    : ExportedObject(QStringLiteral("/org/bluez/hci0"), parent), m_setup(setup), m_log(log)
{
    connect(&m_discoveryClients, &ClientSet::left, this, [this](const QString &client) {
        m_transports.remove(client);
        updateDiscovering();
    });
    addInterface(adapterInterface,
                 {{QStringLiteral("Address"), setup.address},
                  {QStringLiteral("AddressType"), QStringLiteral("public")},
                  {QStringLiteral("Name"), setup.name},
                  {QStringLiteral("Alias"), setup.name},
                  {QStringLiteral("Class"), QVariant::fromValue<quint32>(0x7c010c)},
                  {QStringLiteral("Powered"), setup.powered},
                  {QStringLiteral("Discoverable"), false},
                  {QStringLiteral("DiscoverableTimeout"), QVariant::fromValue<quint32>(180)},
                  {QStringLiteral("Pairable"), true},
                  {QStringLiteral("PairableTimeout"), QVariant::fromValue<quint32>(0)},
                  {QStringLiteral("Discovering"), false},
                  {QStringLiteral("UUIDs"), QStringList()}});
    addMethod(adapterInterface, QStringLiteral("StartDiscovery"), {}, {},
              [this](const MethodCall &call) { startDiscovery(call); });
    addMethod(adapterInterface, QStringLiteral("StopDiscovery"), {}, {},
              [this](const MethodCall &call) { stopDiscovery(call); });
    addMethod(adapterInterface, QStringLiteral("SetDiscoveryFilter"), QStringLiteral("a{sv}"), {},
              [this](const MethodCall &call) { setDiscoveryFilter(call); });
    addMethod(adapterInterface, QStringLiteral("GetDiscoveryFilters"), {}, QStringLiteral("as"),
              [](const MethodCall &call) {
                  call.reply({QStringList{"UUIDs", "RSSI", "Pathloss", "Transport", "DuplicateData",
                                          "Discoverable", "Pattern"}});
              });
    addMethod(adapterInterface, QStringLiteral("RemoveDevice"), QStringLiteral("o"), {},
              [this](const MethodCall &call) { removeDevice(call); });
    addPropertyWriter(adapterInterface, QStringLiteral("Powered"),
                      [this](const QVariant &value, const MethodCall &call) {
                          setPowered(value.toBool());
                          call.reply();
                      });
}

bool AdapterObject::isPowered() const
{
    return property(adapterInterface, QStringLiteral("Powered")).toBool();
}

// Going down, the controller drops its links first, then discovery ends, then
// Powered turns false.
void AdapterObject::setPowered(bool powered)
{
    if (powered == isPowered())
        return;
    m_log->record(QStringLiteral("powered"), {{QStringLiteral("powered"), powered}});
    if (!powered) {
        emit poweringOff();
        m_discoveryClients.clear();
        updateDiscovering();
    }
    setProperty(adapterInterface, QStringLiteral("Powered"), powered);
}

bool AdapterObject::refuseWhenOff(const MethodCall &call) const
{
    if (isPowered())
        return false;
    call.fail(BluezError::notReady());
    return true;
}

void AdapterObject::startDiscovery(const MethodCall &call)
{
    m_log->record(QStringLiteral("discovery-start"), {{QStringLiteral("client"), call.sender()}});
    if (refuseWhenOff(call))
        return;
    if (m_discoveryClients.contains(call.sender())) {
        call.fail(BluezError::inProgress());
        return;
    }
    m_discoveryClients.add(call.sender(), call.connection());
    if (!m_transports.contains(call.sender()))
        m_transports.insert(call.sender(), QStringLiteral("auto"));
    call.reply();
    updateDiscovering();
}

void AdapterObject::stopDiscovery(const MethodCall &call)
{
    m_log->record(QStringLiteral("discovery-stop"), {{QStringLiteral("client"), call.sender()}});
    if (refuseWhenOff(call))
        return;
    if (!m_discoveryClients.contains(call.sender())) {
        call.fail(BluezError::failed(QStringLiteral("No discovery started")));
        return;
    }
    call.reply();
    m_discoveryClients.remove(call.sender());
    updateDiscovering();
}

void AdapterObject::setDiscoveryFilter(const MethodCall &call)
{
    const QVariantMap filter = call.dictionaryArgument(0);
    QJsonObject fields{{QStringLiteral("client"), call.sender()}};
    for (auto it = filter.cbegin(); it != filter.cend(); ++it)
        fields.insert(it.key(), QJsonValue::fromVariant(it.value()));
    m_log->record(QStringLiteral("discovery-filter"), fields);
    if (refuseWhenOff(call))
        return;
    const QString transport =
        filter.value(QStringLiteral("Transport"), QStringLiteral("auto")).toString();
    if (!transports.contains(transport)) {
        call.fail(BluezError::invalidArguments());
        return;
    }
    m_transports.insert(call.sender(), transport);
    call.reply();
    if (m_discoveryClients.contains(call.sender()))
        emit scanChanged();
}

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

void AdapterObject::removeDevice(const MethodCall &call)
{
    const QString devicePath = call.argument(0).value<QDBusObjectPath>().path();
    m_log->record(QStringLiteral("remove-device"), {{QStringLiteral("path"), devicePath}});
    if (m_removeDevice && m_removeDevice(devicePath))
        call.reply();
    else
        call.fail(BluezError::doesNotExist());
}

void AdapterObject::updateDiscovering()
{
    setProperty(adapterInterface, QStringLiteral("Discovering"), isDiscovering());
    emit scanChanged();
}
