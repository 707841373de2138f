/*
 * Builds the emulator's scenario as a JSON tree in m_root through chained calls. device() and
 * vuno() append a device, and the setters for connection, firmware and faults change the one
 * appended last, so they must follow the device they are meant for. Qt's JSON classes are values,
 * so each change takes a copy out, edits it and puts it back.
 */
#include "scenario.h"

Scenario &Scenario::adapter(const QJsonObject &fields)
{
    // Starting from the stored fields lets several calls add up; for a repeated key the last one
    // wins.
    QJsonObject adapter = m_root.value(QStringLiteral("adapter")).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        adapter.insert(it.key(), it.value());
    m_root.insert(QStringLiteral("adapter"), adapter);
    return *this;
}

Scenario &Scenario::vuno(const QString &address)
{
    return device(address, {{QStringLiteral("kind"), QStringLiteral("vuno")}});
}

Scenario &Scenario::device(const QString &address, const QJsonObject &fields)
{
    QJsonObject device = fields;
    // This address and connection replace any in `fields`; other connection fields go in
    // afterwards through connection().
    device.insert(QStringLiteral("address"), address);
    device.insert(QStringLiteral("connection"), QJsonObject{{QStringLiteral("intervalMs"), 0}});
    QJsonArray devices = m_root.value(QStringLiteral("devices")).toArray();
    devices.append(device);
    m_root.insert(QStringLiteral("devices"), devices);
    return *this;
}

Scenario &Scenario::connection(const QJsonObject &fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it)
        set("connection", it.key().toLatin1().constData(), it.value());
    return *this;
}

Scenario &Scenario::setting(int id, int value)
{
    QJsonObject settings = section("firmware").value(QStringLiteral("settings")).toObject();
    // JSON keys are strings, so the id is stored as text, and a repeated id keeps its last value.
    settings.insert(QString::number(id), value);
    return set("firmware", "settings", settings);
}

Scenario &Scenario::withoutSetting(int id)
{
    QJsonArray absent = section("firmware").value(QStringLiteral("absentSettings")).toArray();
    absent.append(id);
    return set("firmware", "absentSettings", absent);
}

Scenario &Scenario::commandFault(const QString &match, const QJsonObject &action)
{
    QJsonObject fault = action;
    fault.insert(QStringLiteral("match"), match);
    QJsonArray commands = section("faults").value(QStringLiteral("commands")).toArray();
    // Faults are appended, so several with the same `match` all stay, in call order.
    commands.append(fault);
    return set("faults", "commands", commands);
}

// `section` null means the device object itself.
Scenario &Scenario::set(const char *section, const char *key, const QJsonValue &value)
{
    QJsonObject target = this->section(section);
    target.insert(QLatin1String(key), value);
    replaceSection(section, target);
    return *this;
}

QJsonObject Scenario::section(const char *name) const
{
    const QJsonObject device = m_root.value(QStringLiteral("devices")).toArray().last().toObject();
    return name ? device.value(QLatin1String(name)).toObject() : device;
}

void Scenario::replaceSection(const char *name, const QJsonObject &value)
{
    QJsonArray devices = m_root.value(QStringLiteral("devices")).toArray();
    QJsonObject device = devices.last().toObject();
    if (name)
        device.insert(QLatin1String(name), value);
    else
        device = value;
    // Needs at least one device: with none the index would be -1, outside the array.
    devices.replace(devices.size() - 1, device);
    m_root.insert(QStringLiteral("devices"), devices);
}
