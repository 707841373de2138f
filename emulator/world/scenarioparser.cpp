/*
 * Turns scenario JSON into a checked Scenario, or a single device's JSON into a DeviceSetup.
 * loadScenario reads the file, readJsonObject checks the syntax, and parseScenario walks the
 * adapter and the devices, with a small parser for each nested object. The parsers wrap their
 * object in a JsonReader and read values with a fallback and a range. Nested ones return a value
 * even after a failure and report it through the shared error string; parseDeviceAt and
 * parseScenario check for that at the end and return nullopt, so a half-valid setup does not get
 * out.
 */
#include "scenarioparser.h"

#include "bluez/uuids.h"
#include "model/jsonreader.h"
#include "model/vunofirmware.h"

#include <QFile>
#include <QJsonDocument>
#include <cmath>

namespace {

// One hour, 3600000 ms, the longest delay or timeout a scenario may ask for.
const int maxMs = 3600 * 1000;

// Six pairs of hex digits with colons, uppercase only: callers apply toUpper() first, so that
// lowercase input passes too.
bool isAddress(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"));
    return pattern.match(text).hasMatch();
}

// Holds a value on every path, even after fail(), which is why parseCommandFault can dereference
// it unchecked. An object with neither key gives org.bluez.Error.Failed with "Operation failed".
std::optional<BluezError> parseError(const QJsonObject &json, const QString &where, QString *error)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"name", "message"});
    const QString name = reader.string("name", QStringLiteral("org.bluez.Error.Failed"));
    // A D-Bus error name has at least two elements joined by a dot, so Failed alone is refused.
    if (!name.contains(QLatin1Char('.')))
        reader.fail(QStringLiteral("%1: not a D-Bus error name").arg(reader.where("name")));
    return BluezError{name, reader.string("message", QStringLiteral("Operation failed"))};
}

AdapterSetup parseAdapter(const QJsonObject &json, QString *error)
{
    JsonReader reader(json, QStringLiteral("adapter"), error);
    reader.allowOnly({"present", "powered", "address", "name", "temporaryTimeoutMs"});
    AdapterSetup adapter;
    adapter.present = reader.boolean("present", adapter.present);
    adapter.powered = reader.boolean("powered", adapter.powered);
    adapter.address = reader.string("address", adapter.address).toUpper();
    adapter.name = reader.string("name", adapter.name);
    adapter.temporaryTimeoutMs =
        reader.integer("temporaryTimeoutMs", adapter.temporaryTimeoutMs, 0, maxMs);
    if (!isAddress(adapter.address))
        reader.fail(QStringLiteral("adapter.address: not a Bluetooth address"));
    return adapter;
}

// A connection interval is a multiple of 1.25 ms from 7.5 ms to 4 s; 0 is the
// emulator's own link without connection events.
int parseInterval(JsonReader &reader, int fallbackUs)
{
    const std::optional<double> ms = reader.number("intervalMs");
    if (!ms)
        return fallbackUs;
    // The interval in steps of 1.25 ms: 7.5 gives 6 and 4000 gives 3200, the two limits. 11 gives
    // 8.8, which differs from its truncation and is refused. Multiples of 1.25 in this range are
    // exact as doubles, so the comparison needs no tolerance.
    const double units = *ms / 1.25;
    if (*ms != 0 && !(units >= 6 && units <= 3200 && units == std::trunc(units))) {
        reader.fail(QStringLiteral("%1: expected 0, or a multiple of 1.25 from 7.5 to 4000")
                        .arg(reader.where("intervalMs")));
        return fallbackUs;
    }
    // Back to a whole number of microseconds, 1250 to a step: 15 ms is 12 steps and gives 15000.
    return int(units) * 1250;
}

ConnectionSetup parseConnection(const QJsonObject &json, const QString &where, QString *error)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"latencyMs", "resolveServices", "resolveMs", "error", "failures",
                      "disconnectLatencyMs", "heldBySystem", "intervalMs", "systemReconnectMs"});
    ConnectionSetup connection;
    connection.latencyMs = reader.integer("latencyMs", connection.latencyMs, 0, maxMs);
    connection.resolveServices = reader.boolean("resolveServices", connection.resolveServices);
    connection.resolveMs = reader.integer("resolveMs", connection.resolveMs, 0, maxMs);
    if (reader.has("error"))
        connection.error = parseError(reader.object("error"), reader.where("error"), error);
    connection.failures = reader.integer("failures", connection.failures, -1, 1000000);
    connection.disconnectLatencyMs =
        reader.integer("disconnectLatencyMs", connection.disconnectLatencyMs, 0, maxMs);
    connection.heldBySystem = reader.boolean("heldBySystem", connection.heldBySystem);
    // Milliseconds in the JSON but microseconds in the setup, because 7.5 ms or 11.25 ms is not a
    // whole number of milliseconds.
    connection.intervalUs = parseInterval(reader, connection.intervalUs);
    connection.systemReconnectMs = reader.integer("systemReconnectMs", 0, 0, maxMs);
    if (connection.systemReconnectMs > 0 && !connection.heldBySystem)
        reader.fail(QStringLiteral("%1: the system reconnects only a link it holds")
                        .arg(reader.where("systemReconnectMs")));
    return connection;
}

// Setting ids are the object's keys: {"27": 55}; values must lie in the setting's range.
QMap<int, int> parseSettingValues(const QJsonObject &json, const QString &where, QString *error,
                                  QMap<int, int> values)
{
    // values comes in by copy, filled with the factory settings, and the keys given overwrite
    // single entries; ids not mentioned keep their factory value.
    JsonReader reader(json, where, error);
    for (const QString &key : json.keys()) {
        // settingInfo is both the test for a known id and the source of its range, so there is no
        // allowOnly list here.
        const auto info = VunoFirmware::settingInfo(key.toInt());
        if (!info)
            reader.fail(QStringLiteral("%1.%2: unknown setting id").arg(where, key));
        else
            values.insert(info->id, reader.integer(key.toLatin1().constData(), 0, info->minimum,
                                                   info->maximum));
    }
    return values;
}

void parseFirmware(const QJsonObject &json, const QString &where, QString *error, VunoSetup &vuno)
{
    JsonReader reader(json, where, error);
    reader.allowOnly(
        {"settings", "absentSettings", "defaults", "replyLatencyMs", "rebootMs", "refusedGet"});
    // Both maps start from the same factory values but are filled separately: changing settings
    // leaves defaults alone.
    const QMap<int, int> factory = VunoFirmware::factorySettings();
    vuno.settings =
        parseSettingValues(reader.object("settings"), reader.where("settings"), error, factory);
    vuno.defaults =
        parseSettingValues(reader.object("defaults"), reader.where("defaults"), error, factory);
    for (const QJsonValue &id :
         reader.arrayOf("absentSettings", &QJsonValue::isDouble, "an integer")) {
        // remove() returns how many entries went, so 0 means an id not in the map: an unknown one,
        // or one listed twice. It must come after settings is filled, or the factory values would
        // bring the entry back.
        if (!vuno.settings.remove(id.toInt()))
            reader.fail(
                QStringLiteral("%1: unknown setting id").arg(reader.where("absentSettings")));
    }
    vuno.replyLatencyMs = reader.integer("replyLatencyMs", vuno.replyLatencyMs, 0, maxMs);
    vuno.rebootMs = reader.integer("rebootMs", vuno.rebootMs, 0, maxMs);
    const QString refusedGet = reader.string("refusedGet", QStringLiteral("status"));
    if (refusedGet == QLatin1String("statusAndId"))
        vuno.refusedGet = VunoFirmware::RefusedGet::StatusAndId;
    else if (refusedGet != QLatin1String("status"))
        reader.fail(QStringLiteral("%1: status or statusAndId").arg(reader.where("refusedGet")));
}

void parseGatt(const QJsonObject &json, const QString &where, QString *error, VunoSetup &vuno)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"uartService", "writeFlag", "notifyReadable", "batteryService",
                      "batteryLevel", "batteryLevelHex", "deviceInformation", "firmwareRevision"});
    vuno.uartService = reader.boolean("uartService", vuno.uartService);
    vuno.writeFlag = reader.boolean("writeFlag", vuno.writeFlag);
    vuno.notifyReadable = reader.boolean("notifyReadable", vuno.notifyReadable);
    vuno.batteryService = reader.boolean("batteryService", vuno.batteryService);
    if (reader.has("batteryLevel") && reader.has("batteryLevelHex"))
        reader.fail(QStringLiteral("%1: batteryLevel or batteryLevelHex, not both").arg(where));
    // A percentage becomes a single byte, so 100 is stored as 0x64. batteryLevelHex can express
    // what this form cannot, such as two bytes from 6401 or a value above 100.
    if (reader.has("batteryLevel"))
        vuno.batteryLevel = QByteArray(1, char(reader.integer("batteryLevel", 0, 0, 100)));
    if (reader.has("batteryLevelHex")) {
        // fromHex skips characters that are not hex digits, so bad input has to be caught here;
        // whole pairs are required, and 640 is refused.
        static const QRegularExpression hex(QStringLiteral("^([0-9a-fA-F]{2})*$"));
        const QString bytes = reader.string("batteryLevelHex", {});
        if (!hex.match(bytes).hasMatch())
            reader.fail(QStringLiteral("%1: expected bytes in hex, e.g. \"6401\"")
                            .arg(reader.where("batteryLevelHex")));
        vuno.batteryLevel = QByteArray::fromHex(bytes.toLatin1());
    }
    vuno.deviceInformation = reader.boolean("deviceInformation", vuno.deviceInformation);
    if (reader.has("firmwareRevision"))
        vuno.firmwareRevision = reader.string("firmwareRevision", {}).toUtf8();
}

CommandFault parseCommandFault(const QJsonObject &json, const QString &where, QString *error)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"match", "times", "noReply", "reply", "status", "writeError", "dropLink",
                      "ackDelayMs", "twice", "answerBeforeAckMs", "copyAfterMs",
                      "dropLinkAfterMs"});
    CommandFault fault;
    // Anchored at both ends, so a pattern must cover the whole text: G1 does not match G10.
    fault.pattern.setPattern(QRegularExpression::anchoredPattern(reader.string("match", {})));
    // An empty pattern is a valid regular expression, so isValid() alone would let a missing match
    // through.
    if (!reader.has("match") || !fault.pattern.isValid())
        reader.fail(
            QStringLiteral("%1: needs a valid regular expression").arg(reader.where("match")));
    fault.times = reader.integer("times", fault.times, -1, 1000000);
    // Counts the actions named. Each branch overwrites fault.action, so with two of them the last
    // would win silently without the check at the end. The boolean keys count only when true:
    // noReply set to false is the same as leaving it out.
    int actions = 0;
    if (reader.boolean("noReply", false)) {
        fault.action = CommandFault::Action::NoReply;
        ++actions;
    }
    if (reader.has("reply")) {
        fault.action = CommandFault::Action::FixedReply;
        fault.reply = reader.string("reply", {}).toLatin1();
        ++actions;
    }
    if (reader.has("status")) {
        fault.action = CommandFault::Action::Status;
        fault.status = reader.integer("status", 0, 0, 255);
        ++actions;
    }
    if (reader.has("writeError")) {
        fault.action = CommandFault::Action::WriteError;
        fault.writeError =
            *parseError(reader.object("writeError"), reader.where("writeError"), error);
        ++actions;
    }
    if (reader.boolean("dropLink", false)) {
        fault.action = CommandFault::Action::DropLink;
        ++actions;
    }
    if (reader.has("ackDelayMs")) {
        fault.action = CommandFault::Action::HoldAck;
        // The range starts at -1, unlike the other delays here, so code using ackDelayMs must
        // expect a negative value.
        fault.ackDelayMs = reader.integer("ackDelayMs", 0, -1, maxMs);
        ++actions;
    }
    if (reader.boolean("twice", false)) {
        fault.action = CommandFault::Action::Twice;
        ++actions;
    }
    if (reader.has("answerBeforeAckMs")) {
        fault.action = CommandFault::Action::AnswerBeforeAck;
        // afterMs is shared with LateCopy below, and fault.action says which of the two it belongs
        // to. The fallback is 1 here, since 0 lies outside the range.
        fault.afterMs = reader.integer("answerBeforeAckMs", 1, 1, maxMs);
        ++actions;
    }
    if (reader.has("copyAfterMs")) {
        fault.action = CommandFault::Action::LateCopy;
        fault.afterMs = reader.integer("copyAfterMs", 0, 0, maxMs);
        ++actions;
    }
    // Not counted as an action: it goes along with any of the nine, and a fault that has only this
    // key is refused.
    if (reader.has("dropLinkAfterMs"))
        fault.dropLinkAfterMs = reader.integer("dropLinkAfterMs", 0, 0, maxMs);
    if (actions != 1)
        reader.fail(QStringLiteral("%1: needs exactly one of noReply, reply, status, writeError, "
                                   "dropLink, ackDelayMs, twice, answerBeforeAckMs, copyAfterMs")
                        .arg(where));
    return fault;
}

void parseFaults(const QJsonObject &json, const QString &where, QString *error, VunoSetup &vuno)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"commands", "failNotifyRead", "failCccdRead", "holdReadMs",
                      "holdStartNotifyMs", "dropAfterCommands", "dropAfterMs"});
    const QJsonArray commands = reader.arrayOf("commands", &QJsonValue::isObject, "an object");
    // The index goes into the error text, counted from 0, so trouble in the third entry is
    // reported at commands[2].
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QString place = QStringLiteral("%1[%2]").arg(reader.where("commands")).arg(i);
        vuno.commandFaults.append(parseCommandFault(commands.at(i).toObject(), place, error));
    }
    vuno.failNotifyRead = reader.boolean("failNotifyRead", false);
    vuno.failCccdRead = reader.boolean("failCccdRead", false);
    vuno.holdReadMs = reader.integer("holdReadMs", 0, 0, maxMs);
    vuno.holdStartNotifyMs = reader.integer("holdStartNotifyMs", 0, 0, maxMs);
    vuno.dropAfterCommands = reader.integer("dropAfterCommands", 0, 0, 1000000);
    vuno.dropAfterMs = reader.integer("dropAfterMs", 0, 0, maxMs);
}

DeviceSetup::Kind parseKind(JsonReader &reader)
{
    const QString kind = reader.oneOf("kind", {"vuno", "le", "classic"});
    if (kind == QLatin1String("le"))
        return DeviceSetup::Kind::LowEnergy;
    if (kind == QLatin1String("classic"))
        return DeviceSetup::Kind::Classic;
    return DeviceSetup::Kind::Vuno;
}

std::optional<DeviceSetup> parseDeviceAt(const QJsonObject &json, const QString &where,
                                         QString *error)
{
    JsonReader reader(json, where, error);
    reader.allowOnly({"kind", "address", "name", "addressType", "class", "rssi", "appearAfterMs",
                      "leaveAfterMs", "known", "advertisedUuids", "connection", "firmware", "gatt",
                      "faults"});
    DeviceSetup device;
    device.kind = parseKind(reader);
    const bool vuno = device.kind == DeviceSetup::Kind::Vuno;
    const bool classic = device.kind == DeviceSetup::Kind::Classic;
    device.address = reader.string("address", {}).toUpper();
    if (!isAddress(device.address))
        reader.fail(QStringLiteral("%1: not a Bluetooth address").arg(reader.where("address")));
    // Three outcomes: a Vuno device without the key is called Vuno X, a given name is taken, and
    // an explicit null leaves device.name as it was made, as does a missing key for the other
    // kinds.
    if (!reader.has("name") && vuno)
        device.name = QStringLiteral("Vuno X");
    else if (reader.has("name") && !reader.isNull("name"))
        device.name = reader.string("name", {});
    device.addressType = reader.oneOf("addressType", classic ? QStringList{"public", "random"}
                                                             : QStringList{"random", "public"});
    device.deviceClass = reader.integer("class", classic ? 0x240404 : 0, 0, 0xffffff);
    device.rssi = reader.integer("rssi", device.rssi, -127, 20);
    device.appearAfterMs = reader.integer("appearAfterMs", 0, 0, maxMs);
    device.leaveAfterMs = reader.integer("leaveAfterMs", 0, 0, maxMs);
    device.known = reader.boolean("known", false);
    device.advertisedUuids = vuno ? QStringList{uuids::uartService} : QStringList{};
    // A given list replaces the default instead of adding to it, so an empty array leaves a Vuno
    // device without advertised UUIDs.
    if (reader.has("advertisedUuids")) {
        device.advertisedUuids.clear();
        for (const QJsonValue &uuid :
             reader.arrayOf("advertisedUuids", &QJsonValue::isString, "a string"))
            device.advertisedUuids.append(uuid.toString());
    }
    device.connection =
        parseConnection(reader.object("connection"), reader.where("connection"), error);
    if (device.connection.heldBySystem && classic)
        reader.fail(QStringLiteral("%1: a classic device has no LE link to hold")
                        .arg(reader.where("connection")));
    // bluetoothd knows every device it holds a link to.
    device.known = device.known || device.connection.heldBySystem;
    if (!vuno && (reader.has("firmware") || reader.has("gatt") || reader.has("faults")))
        reader.fail(
            QStringLiteral("%1: firmware, gatt and faults are for Vuno devices").arg(where));
    parseFirmware(reader.object("firmware"), reader.where("firmware"), error, device.vuno);
    parseGatt(reader.object("gatt"), reader.where("gatt"), error, device.vuno);
    parseFaults(reader.object("faults"), reader.where("faults"), error, device.vuno);
    if (!reader.ok())
        return std::nullopt;
    return device;
}

} // namespace

// Clears error first, so a message left from an earlier call cannot spoil this one. error must not
// be null.
std::optional<DeviceSetup> parseDevice(const QJsonObject &json, QString *error)
{
    error->clear();
    return parseDeviceAt(json, QStringLiteral("device"), error);
}

std::optional<Scenario> parseScenario(const QJsonObject &json, QString *error)
{
    error->clear();
    JsonReader reader(json, {}, error);
    reader.allowOnly({"adapter", "devices", "serviceStartAfterMs"});
    Scenario scenario;
    scenario.adapter = parseAdapter(reader.object("adapter"), error);
    scenario.serviceStartAfterMs = reader.integer("serviceStartAfterMs", 0, 0, maxMs);
    const QJsonArray devices = reader.arrayOf("devices", &QJsonValue::isObject, "an object");
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const auto device =
            parseDeviceAt(devices.at(i).toObject(), QStringLiteral("devices[%1]").arg(i), error);
        if (!device)
            return std::nullopt;
        // Addresses are uppercase by now, so the same one written in another case is caught.
        // EmulatedWorld's constructor ignores what addDevice returns, so a duplicate let through
        // would be dropped without a word.
        for (const DeviceSetup &other : std::as_const(scenario.devices)) {
            if (other.address == device->address)
                reader.fail(QStringLiteral("devices[%1]: address used twice").arg(i));
        }
        scenario.devices.append(*device);
    }
    // Catches a repeated address, which does not stop the loop, and adapter errors in a scenario
    // without devices.
    if (!reader.ok())
        return std::nullopt;
    return scenario;
}

std::optional<QJsonObject> readJsonObject(const QByteArray &text, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not valid JSON: %1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    // Valid JSON can still be an array, which has no keys to read.
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document.object();
}

std::optional<Scenario> loadScenario(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const std::optional<QJsonObject> json = readJsonObject(file.readAll(), error);
    // The file name goes in front of read and syntax errors. The two-argument arg() fills both
    // places in one pass, so a percent sign in the path is not taken for a place marker.
    if (!json) {
        *error = QStringLiteral("%1: %2").arg(path, *error);
        return std::nullopt;
    }
    // Errors from here on name the place in the JSON, such as devices[1], and not the file.
    return parseScenario(*json, error);
}
