/*
 * Runs the emulated Bluetooth adapter and the devices around it: which exist, which are on the
 * bus, and when their links go up or down. A device stays in m_devices, keyed by address, until
 * removeDevice, whether or not it is on the bus; that is asked of m_objects. A known device goes
 * on the bus at once if the adapter is there, while others wait for a scan of their kind and a
 * timer. Calls by address look the device up first, then act or give a reason through error.
 */
#include "emulatedworld.h"

#include "bluez/adapterobject.h"
#include "bluez/deviceobject.h"
#include "bus/objectmanager.h"
#include "model/eventlog.h"
#include "vuno/vunoperipheral.h"

#include <QTimer>

EmulatedWorld::EmulatedWorld(const Scenario &scenario, ObjectManager *objects, EventLog *log,
                             QObject *parent)
    : QObject(parent), m_objects(objects), m_log(log),
      m_temporaryTimeoutMs(scenario.adapter.temporaryTimeoutMs)
{
    // An absent adapter is still made, off the bus, so that it can be
    // plugged in later with the devices around it.
    m_adapter = new AdapterObject(scenario.adapter, log, this);
    if (scenario.adapter.present)
        m_objects->add(m_adapter);
    // The loop returns straight after removeDevice, which has changed m_devices and deleted the
    // device; going on would use a broken iterator. A path that belongs to no device on the bus
    // gives false.
    m_adapter->setDeviceRemover([this](const QString &path) {
        for (DeviceObject *device : std::as_const(m_devices)) {
            if (device->path() == path && m_objects->contains(path))
                return removeDevice(device->address(), nullptr);
        }
        return false;
    });
    // Each change can start another timer for the same device. The first to fire puts it on the
    // bus, and the rest then find it there and do nothing.
    connect(m_adapter, &AdapterObject::scanChanged, this, [this] {
        for (DeviceObject *device : std::as_const(m_devices)) {
            if (isScanned(device) && device->isInRange() && !m_objects->contains(device->path()))
                scheduleAppearance(device);
        }
    });
    connect(m_adapter, &AdapterObject::poweringOff, this, [this] {
        for (DeviceObject *device : std::as_const(m_devices))
            device->dropLink(QStringLiteral("power-off"));
    });
    // Last, since addDevice needs m_adapter and asks whether it is on the bus.
    for (const DeviceSetup &setup : scenario.devices)
        addDevice(setup, nullptr);
}

bool EmulatedWorld::addDevice(const DeviceSetup &setup, QString *error)
{
    QString unused;
    error = error ? error : &unused;
    if (m_devices.contains(setup.address)) {
        *error = QStringLiteral("%1 exists already").arg(setup.address);
        return false;
    }
    // Stays null for the LE and classic kinds; the cast in vuno() then gives null too, and the
    // device is reported as not being a Vuno one.
    std::unique_ptr<Peripheral> peripheral;
    if (setup.kind == DeviceSetup::Kind::Vuno)
        peripheral = std::make_unique<VunoPeripheral>(setup.vuno);
    auto *device = new DeviceObject(setup, m_adapter, std::move(peripheral), m_log);
    // The key must be uppercase, because device() looks up address.toUpper(); the scenario parser
    // delivers it so.
    m_devices.insert(setup.address, device);
    // Counted from here, not from the moment the device appears, and even without an adapter.
    leaveRoomLater(device);
    // Without an adapter the device only waits in m_devices: setAdapterPresent brings out the
    // known ones, a later scan the rest.
    if (!adapterPresent())
        return true;
    if (setup.known)
        appear(device);
    else if (isScanned(device))
        scheduleAppearance(device);
    // After appear(), so that a held device is on the bus before its link comes up; the parser
    // makes every held device known.
    if (setup.connection.heldBySystem && m_adapter->isPowered())
        device->bringUpHeldLink();
    return true;
}

// Being on the bus is the only record of presence kept here; m_adapter itself exists all the time,
// plugged in or not.
bool EmulatedWorld::adapterPresent() const
{
    return m_objects->contains(m_adapter->path());
}

// bluetoothd takes down the links and the device objects of an adapter that
// goes, then the adapter's own object; one that comes brings back the devices
// it keeps (known ones) and finds the others by scanning.
bool EmulatedWorld::setAdapterPresent(bool present, QString *error)
{
    if (present == adapterPresent()) {
        *error = present ? QStringLiteral("the adapter is there already")
                         : QStringLiteral("there is no adapter");
        return false;
    }
    m_log->record(present ? QStringLiteral("adapter-added") : QStringLiteral("adapter-removed"));
    if (present) {
        m_objects->add(m_adapter);
        for (DeviceObject *device : std::as_const(m_devices)) {
            if (!device->setup().known)
                continue;
            appear(device);
            if (device->setup().connection.heldBySystem && m_adapter->isPowered())
                device->bringUpHeldLink();
        }
        return true;
    }
    for (DeviceObject *device : std::as_const(m_devices)) {
        device->dropLink(QStringLiteral("adapter-removed"));
        device->leaveBus();
    }
    m_objects->remove(m_adapter);
    m_adapter->unplug();
    return true;
}

bool EmulatedWorld::systemConnect(const QString &address, QString *error)
{
    DeviceObject *found = device(address, error);
    if (!found)
        return false;
    if (!adapterPresent() || !m_adapter->isPowered() || !m_objects->contains(found->path()) ||
        found->isLinkUp()) {
        *error = QStringLiteral("%1 cannot be connected now").arg(address);
        return false;
    }
    found->bringUpHeldLink();
    return true;
}

bool EmulatedWorld::updateDevice(const DeviceSetup &setup, QString *error)
{
    DeviceObject *found = device(setup.address, error);
    if (!found)
        return false;
    // The kind settles whether there is a VunoPeripheral and which scan finds the device, so an
    // update has to keep it.
    if (found->setup().kind != setup.kind) {
        *error = QStringLiteral("%1 cannot change its kind").arg(setup.address);
        return false;
    }
    std::unique_ptr<Peripheral> peripheral;
    if (setup.kind == DeviceSetup::Kind::Vuno)
        peripheral = std::make_unique<VunoPeripheral>(setup.vuno);
    found->replaceWhenLinkDown(setup, std::move(peripheral));
    return true;
}

// Only the classic kind asks for a classic scan; Vuno and plain LE devices both pass false.
bool EmulatedWorld::isScanned(const DeviceObject *device) const
{
    return m_adapter->isScanningFor(device->setup().kind == DeviceSetup::Kind::Classic);
}

// Nothing cancels the timer when a scan ends or the unit leaves, so the conditions are checked
// again when it fires. With device as the context object, deleting the device drops the timer, and
// the captured pointer cannot dangle.
void EmulatedWorld::scheduleAppearance(DeviceObject *device)
{
    QTimer::singleShot(device->setup().appearAfterMs, Qt::PreciseTimer, device, [this, device] {
        if (isScanned(device) && device->isInRange() && !m_objects->contains(device->path()))
            appear(device);
    });
}

void EmulatedWorld::appear(DeviceObject *device)
{
    m_objects->add(device);
    m_log->record(QStringLiteral("device-found"), {{QStringLiteral("device"), device->address()}});
}

bool EmulatedWorld::removeDevice(const QString &address, QString *error)
{
    DeviceObject *found = device(address, error);
    if (!found)
        return false;
    // A copy, because found is deleted before the log entry is written, and address may refer to a
    // string inside it or be in lowercase.
    const QString removed = found->address();
    found->dropLink(QStringLiteral("removed"));
    m_devices.remove(removed);
    delete found;
    m_log->record(QStringLiteral("device-removed"), {{QStringLiteral("device"), removed}});
    return true;
}

bool EmulatedWorld::dropLink(const QString &address, QString *error)
{
    DeviceObject *found = device(address, error);
    if (!found)
        return false;
    if (!found->isLinkUp()) {
        *error = QStringLiteral("%1 is not connected").arg(address);
        return false;
    }
    found->dropLink(QStringLiteral("remote"));
    return true;
}

// The return value says whether address names a Vuno device; *delivered is a separate answer, so
// true with *delivered false is a valid outcome. On failure *delivered is not written.
bool EmulatedWorld::notify(const QString &address, const QByteArray &value, bool *delivered,
                           QString *error)
{
    VunoPeripheral *peripheral = vuno(address, error);
    if (!peripheral)
        return false;
    *delivered = peripheral->sendNotification(value, QStringLiteral("control"));
    return true;
}

bool EmulatedWorld::setSetting(const QString &address, int id, int value, QString *error)
{
    VunoPeripheral *peripheral = vuno(address, error);
    if (!peripheral)
        return false;
    if (!peripheral->changeSetting(id, value)) {
        *error =
            QStringLiteral("%1 has no setting %2 or refuses %3").arg(address).arg(id).arg(value);
        return false;
    }
    return true;
}

bool EmulatedWorld::setBatteryLevel(const QString &address, const QByteArray &value,
                                    bool *delivered, QString *error)
{
    VunoPeripheral *peripheral = vuno(address, error);
    if (!peripheral)
        return false;
    if (!peripheral->hasBatteryService()) {
        *error = QStringLiteral("%1 has no battery service").arg(address);
        return false;
    }
    *delivered = peripheral->changeBatteryLevel(value);
    return true;
}

bool EmulatedWorld::setting(const QString &address, int id, int *value, QString *error)
{
    VunoPeripheral *peripheral = vuno(address, error);
    if (!peripheral)
        return false;
    const std::optional<int> stored = peripheral->setting(id);
    if (!stored) {
        *error = QStringLiteral("%1 has no setting %2").arg(address).arg(id);
        return false;
    }
    *value = *stored;
    return true;
}

// Asking for the state the adapter already has is no error here, unlike in setAdapterPresent.
bool EmulatedWorld::setPowered(bool powered, QString *error)
{
    if (!adapterPresent()) {
        *error = QStringLiteral("there is no adapter");
        return false;
    }
    m_adapter->setPowered(powered);
    return true;
}

// Accepts the address in either case. error may be null here, as when the adapter's remover calls
// removeDevice, but vuno() needs a real pointer.
DeviceObject *EmulatedWorld::device(const QString &address, QString *error) const
{
    DeviceObject *found = m_devices.value(address.toUpper());
    if (!found && error)
        *error = QStringLiteral("no device %1").arg(address);
    return found;
}

VunoPeripheral *EmulatedWorld::vuno(const QString &address, QString *error) const
{
    DeviceObject *found = device(address, error);
    if (!found)
        return nullptr;
    auto *peripheral = dynamic_cast<VunoPeripheral *>(found->peripheral());
    if (!peripheral)
        *error = QStringLiteral("%1 is not a Vuno device").arg(address);
    return peripheral;
}
