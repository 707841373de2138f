/*
 * Runs an emulated Bluetooth world from a scenario and lets a test watch and steer it. The start()
 * overloads end in the one that launches the session with a scenario file and a log file;
 * useInThisProcess() needs the bus address of a started session. Watching goes through the log
 * file, which log() reads afresh on each call and events(), writes() and waitForLog() filter.
 * Steering goes through control(), a blocking D-Bus call whose failure text ends up in m_error.
 */
#include "emulatedstack.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QUuid>

namespace {
const QString uartWriteUuid = QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e");

// A subset test: fields that `match` does not name are ignored, and an empty `match` fits every
// line. Values compare with their JSON type, so the number 1 differs from the string "1", and a
// key absent from the line counts as a mismatch.
bool contains(const QJsonObject &line, const QJsonObject &match)
{
    for (auto it = match.begin(); it != match.end(); ++it) {
        if (line.value(it.key()) != it.value())
            return false;
    }
    return true;
}

// Which private bus this process's system bus was pointed at.
QString &busOfThisProcess()
{
    static QString address;
    return address;
}
} // namespace

// The UUID keeps the connection name unique. connectToBus() hands back the existing connection
// when a name is in use, so two stacks sharing a name would talk to the same bus.
EmulatedStack::EmulatedStack()
    : m_directory(QDir::tempPath() + QStringLiteral("/vuno-stack-XXXXXX")),
      m_connectionName(QStringLiteral("vuno-stack-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

// Qt keeps named connections in a process-wide registry, so this one has to be dropped by name. It
// goes before the session that serves it is stopped, and m_directory, declared before m_session,
// is removed last.
EmulatedStack::~EmulatedStack()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_session.stop();
}

bool EmulatedStack::start(const Scenario &scenario, int timeoutMs)
{
    return start(scenario.json(), timeoutMs);
}

bool EmulatedStack::start(const QJsonObject &scenario, int timeoutMs)
{
    const QString path = m_directory.filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(scenario).toJson()) < 0) {
        m_error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // Closing flushes the buffered JSON, so the session finds the complete file when it is given
    // the path.
    file.close();
    return start(path, timeoutMs);
}

bool EmulatedStack::start(const QString &scenarioFile, int timeoutMs)
{
    if (!m_session.start(scenarioFile, logFile(), timeoutMs)) {
        m_error = m_session.errorString();
        return false;
    }
    return true;
}

bool EmulatedStack::useInThisProcess()
{
    QString &chosen = busOfThisProcess();
    // The choice outlives the stack object, as nothing resets it. A second stack with another bus
    // address is refused even after the first is gone, while a repeated call on the same stack
    // succeeds.
    if (!chosen.isEmpty() && chosen != busAddress()) {
        m_error = QStringLiteral("this process already uses another emulated stack; run the case "
                                 "as a process of its own");
        return false;
    }
    chosen = busAddress();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress().toUtf8());
    return true;
}

QString EmulatedStack::logFile() const
{
    return m_directory.filePath(QStringLiteral("events.jsonl"));
}

QList<QJsonObject> EmulatedStack::log() const
{
    QList<QJsonObject> lines;
    QFile file(logFile());
    // A log that cannot be opened, for instance because it does not exist yet, reads as one
    // without events.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        // A line that does not parse as an object is skipped. This covers a line caught half
        // written, which a later call can read whole.
        if (line.isObject())
            lines.append(line.object());
    }
    return lines;
}

QList<QJsonObject> EmulatedStack::events(const QString &event, const QJsonObject &match) const
{
    QJsonObject wanted = match;
    // insert() replaces, so the `event` argument wins over an "event" key in `match`.
    wanted.insert(QStringLiteral("event"), event);
    QList<QJsonObject> found;
    for (const QJsonObject &line : log()) {
        if (contains(line, wanted))
            found.append(line);
    }
    return found;
}

// qWaitFor() processes events between polls, so code under test in this process keeps running
// meanwhile. Each poll looks at the whole log, so a line written before the call satisfies the
// wait at once.
bool EmulatedStack::waitForLog(const std::function<bool(const QJsonObject &)> &predicate,
                               int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> lines = log();
            return std::any_of(lines.cbegin(), lines.cend(), predicate);
        },
        timeoutMs);
}

bool EmulatedStack::waitForLog(const QString &event, const QJsonObject &match, int timeoutMs) const
{
    QJsonObject wanted = match;
    wanted.insert(QStringLiteral("event"), event);
    return waitForLog([&](const QJsonObject &line) { return contains(line, wanted); }, timeoutMs);
}

QStringList EmulatedStack::writes(const QString &address) const
{
    QStringList texts;
    // contains() compares strings case-sensitively, so the address is brought to upper case before
    // it is matched with the log.
    const QJsonObject wanted{{QStringLiteral("device"), address.toUpper()},
                             {QStringLiteral("characteristic"), uartWriteUuid}};
    for (const QJsonObject &line : events(QStringLiteral("write"), wanted))
        texts.append(line.value(QStringLiteral("text")).toString());
    return texts;
}

std::optional<QVariant> EmulatedStack::control(const QString &method, const QVariantList &arguments)
{
    // The connection is made on first use; later calls get the same one back by its name.
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress(), m_connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.vuno.Emulator"), QStringLiteral("/org/vuno/Emulator"),
        QStringLiteral("org.vuno.Emulator1"), method);
    call.setArguments(arguments);
    // QDBus::Block waits for up to 5000 ms without running the event loop, so queued slots in this
    // process do not run until the reply is in. A timeout comes back as an error message, like a
    // refusal.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        m_error = reply.errorMessage();
        return std::nullopt;
    }
    // A reply without arguments gives an invalid QVariant inside a filled optional, so has_value()
    // means success even for methods that return nothing.
    return reply.arguments().value(0);
}

bool EmulatedStack::dropLink(const QString &address)
{
    return control(QStringLiteral("DropLink"), {address}).has_value();
}

std::optional<bool> EmulatedStack::notify(const QString &address, const QByteArray &value)
{
    const auto delivered = control(QStringLiteral("Notify"), {address, value});
    // Empty means the call failed; a contained false means it succeeded but delivered nothing.
    // Testing the optional itself tells only the first, since one holding false still converts to
    // true.
    return delivered ? std::optional<bool>(delivered->toBool()) : std::nullopt;
}

std::optional<bool> EmulatedStack::setBatteryLevel(const QString &address, const QByteArray &value)
{
    const auto delivered = control(QStringLiteral("SetBatteryLevel"), {address, value});
    return delivered ? std::optional<bool>(delivered->toBool()) : std::nullopt;
}

bool EmulatedStack::setSetting(const QString &address, int id, int value)
{
    return control(QStringLiteral("SetSetting"), {address, id, value}).has_value();
}

std::optional<int> EmulatedStack::setting(const QString &address, int id)
{
    const auto value = control(QStringLiteral("GetSetting"), {address, id});
    return value ? std::optional<int>(value->toInt()) : std::nullopt;
}

bool EmulatedStack::setPowered(bool powered)
{
    return control(QStringLiteral("SetPowered"), {powered}).has_value();
}

bool EmulatedStack::addDevice(const QJsonObject &device)
{
    return addDevice(QString::fromUtf8(QJsonDocument(device).toJson(QJsonDocument::Compact)));
}

bool EmulatedStack::addDevice(const QString &json)
{
    return control(QStringLiteral("AddDevice"), {json}).has_value();
}

bool EmulatedStack::removeDevice(const QString &address)
{
    return control(QStringLiteral("RemoveDevice"), {address}).has_value();
}

bool EmulatedStack::setAdapterPresent(bool present)
{
    return control(QStringLiteral("SetAdapterPresent"), {present}).has_value();
}

bool EmulatedStack::systemConnect(const QString &address)
{
    return control(QStringLiteral("SystemConnect"), {address}).has_value();
}

bool EmulatedStack::setServiceRunning(bool running)
{
    return control(QStringLiteral("SetServiceRunning"), {running}).has_value();
}

bool EmulatedStack::setInRange(const QString &address, bool inRange)
{
    return control(QStringLiteral("SetInRange"), {address, inRange}).has_value();
}
