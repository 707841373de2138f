/*
 * Lets a test steer the running emulator over D-Bus. The slots share one path: log the call, hand
 * it to the EmulatedWorld, and turn a false result into a D-Bus error carrying the world's reason.
 * Logging comes before acting, so a request stands in the event log ahead of its effects, and
 * refused requests are there too. SetServiceRunning is the exception that bypasses the world and
 * works on the bus name itself. The slots that take a device as JSON parse it through takeDevice()
 * first.
 */
#include "controlservice.h"

#include "model/eventlog.h"
#include "world/emulatedworld.h"
#include "world/scenarioparser.h"

#include <QDBusConnectionInterface>

// EmulatorSession polls for this same name, spelled out there as a literal, so the two must change
// together.
const QString ControlService::serviceName = QStringLiteral("org.vuno.Emulator");
const QString ControlService::objectPath = QStringLiteral("/org/vuno/Emulator");

// Neither pointer is owned: main() passes locals declared before this object, which therefore
// outlive it.
ControlService::ControlService(EmulatedWorld *world, EventLog *log, QObject *parent)
    : QObject(parent), m_world(world), m_log(log)
{
}

void ControlService::record(const QString &method, const QJsonObject &arguments)
{
    QJsonObject fields = arguments;
    // Inserted last, so an argument that was itself called "method" would be replaced.
    fields.insert(QStringLiteral("method"), method);
    m_log->record(QStringLiteral("control"), fields);
}

void ControlService::refuse(const QString &reason)
{
    // Qt D-Bus ignores a slot's return value once an error reply is sent, so the slots may fall
    // through to their return statement. This call does not end the slot, and it should run at
    // most once per request.
    sendErrorReply(QStringLiteral("org.vuno.Emulator.Error.Failed"), reason);
}

void ControlService::DropLink(const QString &address)
{
    record(QStringLiteral("DropLink"), {{QStringLiteral("device"), address}});
    QString error;
    if (!m_world->dropLink(address, &error))
        refuse(error);
}

bool ControlService::Notify(const QString &address, const QByteArray &value)
{
    QJsonObject fields = EventLog::bytesFields(value);
    fields.insert(QStringLiteral("device"), address);
    record(QStringLiteral("Notify"), fields);
    QString error;
    // Two separate outcomes: the world's return value says whether the request was accepted, while
    // `delivered` says whether the value went out. A caller can thus get a plain false without any
    // error.
    bool delivered = false;
    if (!m_world->notify(address, value, &delivered, &error))
        refuse(error);
    return delivered;
}

void ControlService::SetSetting(const QString &address, int id, int value)
{
    record(QStringLiteral("SetSetting"), {{QStringLiteral("device"), address},
                                          {QStringLiteral("id"), id},
                                          {QStringLiteral("value"), value}});
    QString error;
    // Nothing is checked here; a bad address, id or value is for the world to refuse.
    if (!m_world->setSetting(address, id, value, &error))
        refuse(error);
}

int ControlService::GetSetting(const QString &address, int id)
{
    record(QStringLiteral("GetSetting"),
           {{QStringLiteral("device"), address}, {QStringLiteral("id"), id}});
    QString error;
    // The 0 never reaches the caller as a setting after a refusal, because the error reply takes
    // its place.
    int value = 0;
    if (!m_world->setting(address, id, &value, &error))
        refuse(error);
    return value;
}

void ControlService::SetAdapterPresent(bool present)
{
    record(QStringLiteral("SetAdapterPresent"), {{QStringLiteral("present"), present}});
    QString error;
    if (!m_world->setAdapterPresent(present, &error))
        refuse(error);
}

void ControlService::SystemConnect(const QString &address)
{
    record(QStringLiteral("SystemConnect"), {{QStringLiteral("device"), address}});
    QString error;
    if (!m_world->systemConnect(address, &error))
        refuse(error);
}

void ControlService::SetInRange(const QString &address, bool inRange)
{
    record(QStringLiteral("SetInRange"),
           {{QStringLiteral("device"), address}, {QStringLiteral("inRange"), inRange}});
    QString error;
    if (!m_world->setInRange(address, inRange, &error))
        refuse(error);
}

// bluetoothd stopped or started: its name leaves the bus or comes back, with
// the world as it was. Clients see the name's owner change, as they do.
void ControlService::SetServiceRunning(bool running)
{
    record(QStringLiteral("SetServiceRunning"), {{QStringLiteral("running"), running}});
    // This is the shared connection on which main() registers org.bluez, and a name can be
    // released only by the connection that owns it. The control service sits on a connection of
    // its own, so it stays reachable while org.bluez is gone.
    QDBusConnection bus = QDBusConnection::systemBus();
    const QString name = QStringLiteral("org.bluez");
    // Equal means there is nothing to change: asking for true while the name is registered is
    // refused, as is asking for false while it is not.
    if (bus.interface()->isServiceRegistered(name) == running) {
        refuse(running ? QStringLiteral("the service is running already")
                       : QStringLiteral("the service is not running"));
        return;
    }
    if (!(running ? bus.registerService(name) : bus.unregisterService(name)))
        refuse(bus.lastError().message());
}

bool ControlService::SetBatteryLevel(const QString &address, const QByteArray &value)
{
    // The raw bytes are passed on without a check here, because a value that is not a single
    // percentage byte is a legitimate way to emulate a garbled level.
    QJsonObject fields = EventLog::bytesFields(value);
    fields.insert(QStringLiteral("device"), address);
    record(QStringLiteral("SetBatteryLevel"), fields);
    QString error;
    bool delivered = false;
    if (!m_world->setBatteryLevel(address, value, &delivered, &error))
        refuse(error);
    return delivered;
}

void ControlService::SetPowered(bool powered)
{
    record(QStringLiteral("SetPowered"), {{QStringLiteral("powered"), powered}});
    QString error;
    if (!m_world->setPowered(powered, &error))
        refuse(error);
}

// Logs the call with the device it names and reads that device; broken JSON
// and bad fields are refused to the caller.
std::optional<DeviceSetup> ControlService::takeDevice(const QString &method, const QString &json)
{
    QString error;
    const std::optional<QJsonObject> device = readJsonObject(json.toUtf8(), &error);
    // Logged between reading the JSON and refusing it, so broken input is recorded as well: as an
    // object if it could be read, otherwise as the original text.
    record(method, {{QStringLiteral("setup"), device ? QJsonValue(*device) : QJsonValue(json)}});
    if (!device) {
        refuse(QStringLiteral("device: %1").arg(error));
        return std::nullopt;
    }
    // Readable JSON can still describe an invalid device; that is refused here, without the
    // "device:" prefix used for broken JSON.
    std::optional<DeviceSetup> setup = parseDevice(*device, &error);
    if (!setup)
        refuse(error);
    return setup;
}

void ControlService::AddDevice(const QString &json)
{
    const std::optional<DeviceSetup> setup = takeDevice(QStringLiteral("AddDevice"), json);
    QString error;
    // An empty `setup` means takeDevice() has already sent the error, so the world is not called
    // and no second reply goes out.
    if (setup && !m_world->addDevice(*setup, &error))
        refuse(error);
}

void ControlService::UpdateDevice(const QString &json)
{
    const std::optional<DeviceSetup> setup = takeDevice(QStringLiteral("UpdateDevice"), json);
    QString error;
    // The same rule as in AddDevice: only a device that was read successfully reaches the world.
    if (setup && !m_world->updateDevice(*setup, &error))
        refuse(error);
}

void ControlService::RemoveDevice(const QString &address)
{
    // The address is logged as "device", whereas AddDevice and UpdateDevice log the whole
    // description as "setup"; a log reader has to look in both places.
    record(QStringLiteral("RemoveDevice"), {{QStringLiteral("device"), address}});
    QString error;
    if (!m_world->removeDevice(address, &error))
        refuse(error);
}
