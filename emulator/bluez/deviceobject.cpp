/*
 * Plays one remote device the way bluetoothd shows it on the bus. A state machine from
 * Disconnected through Connecting and Connected to Resolved drives the device's properties, its
 * GATT objects and the replies to Connect and Disconnect. Connect is held while a timer runs,
 * finishConnecting decides its outcome, and resolveServices exports the attribute tree and tells
 * the peripheral. Local disconnects and dropped links both bring an established link down through
 * endLink, which settles the calls still held. A new setup and peripheral wait in m_replacement
 * until the state is Disconnected.
 */
#include "deviceobject.h"

#include "bluez/adapterobject.h"
#include "bluez/gattcharacteristicobject.h"
#include "bluez/gattdescriptorobject.h"
#include "bluez/gattserviceobject.h"
#include "bus/objectmanager.h"
#include "model/eventlog.h"

#include <QPointer>

namespace {
// The handle is padded to at least four lower-case hex digits: kind "char" with handle 10 gives
// parent/char000a.
QString handlePath(const QString &parent, const char *kind, int handle)
{
    return QStringLiteral("%1/%2%3")
        .arg(parent, QLatin1String(kind))
        .arg(handle, 4, 16, QLatin1Char('0'));
}
} // namespace

// A D-Bus path element takes only letters, digits and underscores, so the colons are replaced:
// AA:BB:CC:DD:EE:FF under /org/bluez/hci0 becomes /org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF.
QString DeviceObject::pathFor(const QString &adapterPath, const QString &address)
{
    return adapterPath + QStringLiteral("/dev_") +
           QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
}

// The peripheral may be null: the device can still connect, but it exports no GATT objects.
// m_events takes its interval from m_setup in the class definition, so m_setup has to stay
// declared before it. A link held by the system is not brought up here, because that needs the
// object manager.
DeviceObject::DeviceObject(const DeviceSetup &setup, AdapterObject *adapter,
                           std::unique_ptr<Peripheral> peripheral, EventLog *log)
    : BusObject(pathFor(adapter->path(), setup.address), QStringLiteral("org.bluez.Device1"),
                adapter),
      m_setup(setup), m_adapter(adapter), m_peripheral(std::move(peripheral)), m_log(log)
{
    setValue(QStringLiteral("Address"), setup.address);
    setValue(QStringLiteral("AddressType"), setup.addressType);
    if (setup.name)
        setValue(QStringLiteral("Name"), *setup.name);
    // Without a name bluetoothd shows the address, with dashes, as the alias.
    setValue(
        QStringLiteral("Alias"),
        setup.name.value_or(QString(setup.address).replace(QLatin1Char(':'), QLatin1Char('-'))));
    if (setup.deviceClass)
        setValue(QStringLiteral("Class"), QVariant::fromValue<quint32>(setup.deviceClass));
    for (const char *flag : {"Paired", "Bonded", "Trusted", "Blocked", "LegacyPairing"})
        setValue(QLatin1String(flag), false);
    // A connected LE device does not advertise, so bluetoothd has no signal
    // strength for a link the system holds.
    if (!setup.connection.heldBySystem)
        setValue(QStringLiteral("RSSI"), QVariant::fromValue<qint16>(setup.rssi));
    setValue(QStringLiteral("Connected"), false);
    setValue(QStringLiteral("UUIDs"), setup.advertisedUuids);
    setValue(QStringLiteral("Adapter"), QVariant::fromValue(QDBusObjectPath(adapter->path())));
    setValue(QStringLiteral("ServicesResolved"), false);
    // Owned by this object as its QObject child; its getters read the values set above.
    new Device1(this);

    // Emulated latencies are lower bounds, so no timer may fire early.
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_connectTimer, &QTimer::timeout, this, &DeviceObject::finishConnecting);
    m_resolveTimer.setSingleShot(true);
    m_resolveTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_resolveTimer, &QTimer::timeout, this, &DeviceObject::resolveServices);
    m_disconnectTimer.setSingleShot(true);
    m_disconnectTimer.setTimerType(Qt::PreciseTimer);
    // All Disconnect calls that arrive while this timer runs share it.
    connect(&m_disconnectTimer, &QTimer::timeout, this,
            [this] { endLink(QStringLiteral("local")); });
    m_systemReconnectTimer.setSingleShot(true);
    connect(&m_systemReconnectTimer, &QTimer::timeout, this, [this] {
        // Looked at when the timer fires, not when it starts: meanwhile a client may have
        // connected, the unit may have gone out of range, the adapter may have been switched off,
        // or the device may have left the bus, where resolveServices would have no manager to add
        // objects to.
        if (m_state == State::Disconnected && m_inRange && m_adapter->isPowered() && manager() &&
            manager()->contains(path()))
            bringUpHeldLink();
    });
    // Attached last, so that the peripheral meets a device whose properties and timers are set up.
    if (m_peripheral)
        m_peripheral->attach(this);
}

// A Connect still waiting gets an error instead of silence. The GATT objects point back to this
// device, so they are deleted while its members still exist.
DeviceObject::~DeviceObject()
{
    failPendingConnect(BluezError::failed(QStringLiteral("br-connection-canceled")));
    removeGatt();
}

// The address is inserted last, so it replaces a "device" key that either argument may carry.
void DeviceObject::record(const QString &event, const QJsonObject &fields,
                          const QJsonObject &more) const
{
    QJsonObject line = EventLog::merged(fields, more);
    line.insert(QStringLiteral("device"), m_setup.address);
    m_log->record(event, line);
}

// A device whose link is already up takes none of the branches: nothing fails and no reply is
// held, so Connect succeeds at once.
void DeviceObject::connectDevice()
{
    record(QStringLiteral("connect"), {{QStringLiteral("client"), caller()}});
    if (!m_adapter->isPowered()) {
        fail(BluezError::notReady());
    } else if (m_setup.kind == DeviceSetup::Kind::Classic) {
        // No profile of ours serves a classic device.
        fail(BluezError::failed(QStringLiteral("br-connection-profile-unavailable")));
    } else if (m_state == State::Connecting) {
        fail(BluezError::inProgress());
    } else if (!isLinkUp()) {
        // A replacement may still be waiting, since endLink only queues it and a failed or
        // cancelled attempt leaves it stored. It has to be applied before the setup and peripheral
        // are read below.
        applyReplacement();
        m_state = State::Connecting;
        m_pendingConnect = holdReply();
        // A remote that is away for a while lengthens the attempt instead of failing it: a latency
        // of 200 ms and 3000 ms of absence finish it after 3200 ms.
        const int unavailable = m_peripheral ? m_peripheral->unavailableForMs() : 0;
        m_connectTimer.start(m_setup.connection.latencyMs + unavailable);
    }
}

void DeviceObject::finishConnecting()
{
    const ConnectionSetup &connection = m_setup.connection;
    // Range counts at the end of the attempt, so a unit that comes back in time still connects.
    // One that leaves during the attempt cancels it through dropLink. This failure does not use up
    // any of the configured ones.
    if (!m_inRange) {
        // The controller gives up an LE connection to a device it never hears.
        m_state = State::Disconnected;
        record(QStringLiteral("connect-failed"), {{QStringLiteral("error"), "out-of-range"}});
        failPendingConnect(BluezError::failed(QStringLiteral("le-connection-abort-by-local")));
        return;
    }
    // A negative count fails every attempt. With failures at 2, the first two attempts fail and
    // the third connects; the tally returns to 0 only when a replacement is applied.
    if (connection.error && (connection.failures < 0 || m_failedConnects < connection.failures)) {
        ++m_failedConnects;
        m_state = State::Disconnected;
        record(QStringLiteral("connect-failed"),
               {{QStringLiteral("error"), connection.error->name}});
        failPendingConnect(*connection.error);
        return;
    }
    startLink();
    record(QStringLiteral("connected"));
    setValue(QStringLiteral("Connected"), true);
    // bluetoothd hears of the link before its ATT channel is up, which is
    // when Connect returns.
    manager()->flush();
    if (m_pendingConnect)
        m_pendingConnect->reply();
    m_pendingConnect.reset();
    // Without this the link stays in Connected: ServicesResolved remains false and the peripheral
    // gets no linkUp.
    if (connection.resolveServices)
        m_resolveTimer.start(connection.resolveMs);
}

// Common to both ways a link comes up. Starting the events drops what an earlier link had
// scheduled and counts intervals from this moment.
void DeviceObject::startLink()
{
    m_state = State::Connected;
    m_events.start();
}

// No call is waiting and no latency applies, so the whole sequence runs in one go. The object must
// already be on the bus, because resolveServices uses its manager.
void DeviceObject::bringUpHeldLink()
{
    startLink();
    setValue(QStringLiteral("Connected"), true);
    record(QStringLiteral("connected"), {{QStringLiteral("heldBy"), QStringLiteral("system")}});
    resolveServices();
}

void DeviceObject::resolveServices()
{
    // GATT objects outlive a lost link, so a reconnect finds the same paths and notify sessions.
    // The list is empty on the first link, after a replacement, or when there is nothing to
    // export.
    if (m_gattObjects.isEmpty()) {
        exportGatt();
        for (BusObject *object : std::as_const(m_gattObjects))
            manager()->add(object);
    }
    // The union of advertised and discovered services, without duplicates: advertised B and a
    // layout of A and B give A, B. Services claimed by bluetoothd are listed too, although they
    // get no objects.
    QStringList uuids = m_setup.advertisedUuids;
    if (m_peripheral) {
        for (const GattServiceLayout &service : m_peripheral->gattLayout()) {
            if (!uuids.contains(service.uuid))
                uuids.append(service.uuid);
        }
    }
    uuids.sort();
    setValue(QStringLiteral("UUIDs"), uuids);
    setValue(QStringLiteral("ServicesResolved"), true);
    m_state = State::Resolved;
    record(QStringLiteral("services-resolved"));
    if (!m_peripheral)
        return;
    // Comes after the export and the change of state, so a peripheral that notifies from linkUp
    // finds its characteristic. It also comes before the subscriptions below, which belong to a
    // link the peripheral knows about.
    m_peripheral->linkUp();
    // bluetoothd subscribes again for clients whose sessions outlived the last link.
    for (BusObject *object : std::as_const(m_gattObjects)) {
        const auto *characteristic = qobject_cast<GattCharacteristicObject *>(object);
        if (characteristic && characteristic->isNotifying())
            m_peripheral->subscriptionChanged(characteristic->attribute(), true);
    }
}

void DeviceObject::disconnectDevice()
{
    record(QStringLiteral("disconnect"), {{QStringLiteral("client"), caller()}});
    // Two calls end here: the held Connect fails, while this Disconnect returns normally.
    if (m_state == State::Connecting) {
        m_connectTimer.stop();
        m_state = State::Disconnected;
        failPendingConnect(BluezError::failed(QStringLiteral("br-connection-canceled")));
    } else if (!isLinkUp()) {
        fail(BluezError::notConnected());
    } else {
        // Until the link is down, whatever was under way on it (such as
        // resolving services) goes on.
        m_pendingDisconnects.append(holdReply());
        const int latency = m_setup.connection.disconnectLatencyMs;
        // The reply is already in the list, because endLink answers what it finds there. A later
        // Disconnect joins the list without restarting the timer: with a latency of 500 ms, calls
        // at 0 and 300 ms are both answered at 500 ms.
        if (latency == 0)
            endLink(QStringLiteral("local"));
        else if (!m_disconnectTimer.isActive())
            m_disconnectTimer.start(latency);
    }
}

// An attempt in progress does not go through endLink, as the peripheral has not been told of a
// link that it could lose. In Disconnected this does nothing.
void DeviceObject::dropLink(const QString &reason)
{
    if (m_state == State::Connecting) {
        m_connectTimer.stop();
        m_state = State::Disconnected;
        record(QStringLiteral("link-dropped"), {{QStringLiteral("reason"), reason}});
        failPendingConnect(BluezError::failed(QStringLiteral("le-connection-abort-by-remote")));
    } else if (isLinkUp()) {
        endLink(reason);
    }
}

// The GATT objects go first, since their paths lie below the device's. The timers are left alone,
// which is why the reconnect timer checks that the device is still on the bus.
void DeviceObject::leaveBus()
{
    removeGatt();
    if (manager())
        manager()->remove(this);
}

void DeviceObject::endLink(const QString &reason)
{
    // Either timer could otherwise fire after the link is gone: one would resolve services on a
    // dead link, the other would end the next link if the remote dropped this one first.
    m_resolveTimer.stop();
    m_disconnectTimer.stop();
    m_state = State::Disconnected;
    // Stopping the events drops the acknowledgements already scheduled, and clearing the queue
    // drops the requests not yet sent. The calls behind both are still held and fail further down.
    m_events.stop();
    m_writeRequests.clear();
    setValue(QStringLiteral("ServicesResolved"), false);
    setValue(QStringLiteral("Connected"), false);
    record(QStringLiteral("link-dropped"), {{QStringLiteral("reason"), reason}});
    // bluetoothd answers every Disconnect once the link is down, whoever ended it,
    // before it announces the change ...
    for (const HeldCall &call : std::exchange(m_pendingDisconnects, {}))
        call.reply();
    // ... and fails the requests still waiting for the remote when it finds
    // their ATT channel closed, after the change is out.
    if (!m_heldReplies.isEmpty()) {
        manager()->flush();
        m_heldReplies.failAll();
    }
    // Can come without an earlier linkUp, when the link ends before its services are resolved.
    if (m_peripheral)
        m_peripheral->linkDown();
    reconnectLaterIfHeld(reason);
    // Later, not here: the remote side being replaced may itself have ended the link.
    if (m_replacement)
        QTimer::singleShot(0, this, [this] {
            // A Connect may have begun by now; it has then applied the replacement itself.
            if (m_state == State::Disconnected)
                applyReplacement();
        });
}

// bluetoothd brings a paired input device's link back by itself once the
// device is heard again; a link a client or the user ended stays down.
void DeviceObject::reconnectLaterIfHeld(const QString &reason)
{
    // The reason "local", which disconnectDevice passes, is absent from the list, so a client's
    // Disconnect does not bring the link back. A delay of 0 switches reconnecting off.
    static const QStringList reconnecting = {QStringLiteral("remote"), QStringLiteral("fault"),
                                             QStringLiteral("reboot"),
                                             QStringLiteral("out-of-range")};
    const int delay = m_setup.connection.systemReconnectMs;
    if (delay > 0 && reconnecting.contains(reason))
        m_systemReconnectTimer.start(delay);
}

// Repeated values are ignored, so the log shows only changes. Leaving range also cancels a Connect
// in progress.
void DeviceObject::setInRange(bool inRange)
{
    if (inRange == m_inRange)
        return;
    m_inRange = inRange;
    record(QStringLiteral("in-range"), {{QStringLiteral("inRange"), inRange}});
    if (!inRange)
        dropLink(QStringLiteral("out-of-range"));
}

// A second call before the first replacement is applied overwrites it, so the latest one counts.
void DeviceObject::replaceWhenLinkDown(const DeviceSetup &setup,
                                       std::unique_ptr<Peripheral> peripheral)
{
    m_replacement.emplace(setup, std::move(peripheral));
    if (m_state == State::Disconnected)
        applyReplacement();
}

// To be called only in Disconnected, as each caller ensures: the old peripheral is destroyed here,
// and the new interval takes effect when the events next start.
void DeviceObject::applyReplacement()
{
    if (!m_replacement)
        return;
    // The member is emptied before anything else happens, so a replacement is applied once. The
    // pair is moved out because it owns the peripheral.
    auto [setup, peripheral] = std::move(*std::exchange(m_replacement, std::nullopt));
    m_setup = setup;
    m_events.setIntervalUs(setup.connection.intervalUs);
    m_failedConnects = 0;
    m_peripheral = std::move(peripheral);
    if (m_peripheral)
        m_peripheral->attach(this);
    // The attribute table may differ: bluetoothd drops what it had cached.
    removeGatt();
    record(QStringLiteral("device-updated"));
}

// The result tells whether a client was subscribed on a live link at the time of the call. On a
// paced link the value may still be lost before its event.
bool DeviceObject::notify(const QString &characteristicUuid, const QByteArray &value,
                          const QString &source)
{
    GattCharacteristicObject *target = nullptr;
    for (BusObject *object : std::as_const(m_gattObjects)) {
        auto *characteristic = qobject_cast<GattCharacteristicObject *>(object);
        if (characteristic && characteristic->attribute().characteristic == characteristicUuid)
            target = characteristic;
    }
    const bool delivered = target && target->canNotify();
    const QJsonObject fields = EventLog::merged(
        EventLog::bytesFields(value), {{QStringLiteral("characteristic"), characteristicUuid},
                                       {QStringLiteral("source"), source}});
    if (!delivered || !m_events.paced()) {
        sendNotification(target, value, fields, delivered);
        return delivered;
    }
    // It goes out at the next connection event, unless the link goes first.
    const QPointer<GattCharacteristicObject> self(target);
    // Subscription and link are looked at again when the event comes: a client that stopped
    // notifying meanwhile turns this into a logged, undelivered notification. The guarded pointer
    // covers an object deleted while waiting.
    m_events.at(0, [this, self, value, fields] {
        if (self)
            sendNotification(self, value, fields, self->canNotify());
    });
    return delivered;
}

// The target may be null when `delivered` is false; it is then only logged.
void DeviceObject::sendNotification(GattCharacteristicObject *target, const QByteArray &value,
                                    const QJsonObject &fields, bool delivered)
{
    record(QStringLiteral("notify"), fields, {{QStringLiteral("delivered"), delivered}});
    if (delivered)
        target->notify(value);
}

// Does nothing when no Connect is held. The reset keeps a call from being answered twice.
void DeviceObject::failPendingConnect(const BluezError &error)
{
    if (m_pendingConnect)
        m_pendingConnect->fail(error);
    m_pendingConnect.reset();
}

// Object paths carry attribute handles, numbered from 1 in declaration order;
// services bluetoothd keeps to itself still take up their handles.
void DeviceObject::exportGatt()
{
    if (!m_peripheral)
        return;
    // A claimed service with one characteristic and one descriptor takes handles 1 for itself, 2
    // and 3 for the characteristic and 4 for the descriptor, so the next service starts at 5.
    int handle = 1;
    for (const GattServiceLayout &service : m_peripheral->gattLayout()) {
        const int serviceHandle = handle++;
        for (const GattCharacteristicLayout &characteristic : service.characteristics)
            handle += 2 + characteristic.descriptors.size(); // declaration, value, descriptors
        if (!service.claimedByBluez)
            exportService(service, serviceHandle);
    }
}

// Must count handles exactly as exportGatt does, or paths of later services would collide or
// shift. A service at 5 with one characteristic and one descriptor gives service0005, char0006 and
// desc0008; 7 is the characteristic's value. Parents are appended before their children.
void DeviceObject::exportService(const GattServiceLayout &service, int handle)
{
    const QString servicePath = handlePath(path(), "service", handle++);
    m_gattObjects.append(new GattServiceObject(servicePath, service.uuid, path(), this));
    for (const GattCharacteristicLayout &characteristic : service.characteristics) {
        const QString characteristicPath = handlePath(servicePath, "char", handle);
        handle += 2;
        m_gattObjects.append(new GattCharacteristicObject(characteristicPath, servicePath,
                                                          {service.uuid, characteristic.uuid, {}},
                                                          characteristic.flags, this));
        for (const QString &descriptor : characteristic.descriptors) {
            m_gattObjects.append(new GattDescriptorObject(
                handlePath(characteristicPath, "desc", handle++), characteristicPath,
                {service.uuid, characteristic.uuid, descriptor}, this));
        }
    }
}

// Works from the end, so children are deleted before their parents, and each pointer leaves the
// list before its object is deleted.
void DeviceObject::removeGatt()
{
    while (!m_gattObjects.isEmpty())
        delete m_gattObjects.takeLast();
}
