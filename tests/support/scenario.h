#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Builds a scenario for vuno-emulator (format in emulator/README.md). Device
// methods act on the device added last:
//
//   Scenario().vuno("F4:12:FA:6C:3B:01").setting(27, 10).withoutWriteFlag()
//
// Its devices' links have no connection events (interval 0) unless
// linkInterval says otherwise: most tests bound their waits by the program's
// own timers and need the link to take no time of its own.
class Scenario
{
public:
    Scenario &adapter(const QJsonObject &fields);
    Scenario &vuno(const QString &address);
    // Any other device: fields such as {"kind": "classic"} or {"kind": "le", "name": "X"}.
    Scenario &device(const QString &address, const QJsonObject &fields);

    Scenario &named(const QString &name) { return set(nullptr, "name", name); }
    Scenario &unnamed() { return set(nullptr, "name", QJsonValue::Null); }
    Scenario &known() { return set(nullptr, "known", true); }
    Scenario &appearAfter(int ms) { return set(nullptr, "appearAfterMs", ms); }
    // A link with connection events this far apart, as a radio link has.
    Scenario &linkInterval(double ms) { return set("connection", "intervalMs", ms); }
    Scenario &leaveAfter(int ms) { return set(nullptr, "leaveAfterMs", ms); }
    Scenario &rssi(int dbm) { return set(nullptr, "rssi", dbm); }
    // The system holds the unit's link from the start (its pointer).
    Scenario &heldBySystem() { return connection({{"heldBySystem", true}}); }
    // bluetoothd starts this long after the emulator.
    Scenario &serviceStartAfter(int ms)
    {
        m_root.insert(QStringLiteral("serviceStartAfterMs"), ms);
        return *this;
    }
    // Fields of "connection", e.g. {{"resolveMs", 400}, {"disconnectLatencyMs", 600}}.
    Scenario &connection(const QJsonObject &fields);

    Scenario &setting(int id, int value);
    Scenario &withoutSetting(int id);
    Scenario &replyLatency(int ms) { return set("firmware", "replyLatencyMs", ms); }
    // "status" (a refused "get" answers "3") or "statusAndId" ("3 35").
    Scenario &refusedGet(const QString &shape) { return set("firmware", "refusedGet", shape); }
    Scenario &withoutWriteFlag() { return set("gatt", "writeFlag", false); }
    Scenario &withoutNotifyRead() { return set("gatt", "notifyReadable", false); }
    Scenario &withoutUartService() { return set("gatt", "uartService", false); }
    Scenario &batteryLevel(int percent) { return set("gatt", "batteryLevel", percent); }
    // A level as raw bytes, garbled ones too: "" (none), "6401" (two), "c8" (200 %).
    Scenario &batteryLevelHex(const QString &bytes)
    {
        return set("gatt", "batteryLevelHex", bytes);
    }
    Scenario &withoutBatteryService() { return set("gatt", "batteryService", false); }
    Scenario &firmwareRevision(const QString &text)
    {
        return set("gatt", "firmwareRevision", text);
    }
    Scenario &withoutDeviceInformation() { return set("gatt", "deviceInformation", false); }

    // `action` is one of {"noReply": true}, {"reply": "05"}, {"status": 7},
    // {"writeError": {...}}, {"dropLink": true}, {"ackDelayMs": 400} (-1: never
    // acknowledged), {"twice": true}, optionally with "times" and "dropLinkAfterMs":
    //   commandFault("reset", {{"ackDelayMs", -1}, {"dropLinkAfterMs", 200}})
    Scenario &commandFault(const QString &match, const QJsonObject &action);
    Scenario &fault(const char *key, const QJsonValue &value) { return set("faults", key, value); }

    QJsonObject json() const { return m_root; }

private:
    Scenario &set(const char *section, const char *key, const QJsonValue &value);
    QJsonObject section(const char *name) const;
    void replaceSection(const char *name, const QJsonObject &value);

    QJsonObject m_root;
};
