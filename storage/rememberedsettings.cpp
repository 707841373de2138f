#include "storage/rememberedsettings.h"

#include "storage/durablefile.h"

#include <QBluetoothAddress>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace {

// A file is a few hundred bytes; anything much larger is not ours.
constexpr qint64 maxFileSize = 64 * 1024;

const QLatin1String savedKey("saved");
const QLatin1String settingsKey("settings");
const QLatin1String appliedKey("appliedTuning");
// A name is a line a person typed; anything longer is not one of ours.
constexpr int maxNameLength = 200;
const QLatin1String batteryKey("battery");
const QLatin1String lastUsedKey("lastUsed");

RememberedFile::Loaded bad(const QString &problem, const RememberedUnit &unit = {})
{
    RememberedFile::Loaded loaded;
    loaded.kind = RememberedFile::Loaded::Bad;
    loaded.unit = unit;
    loaded.problem = problem;
    return loaded;
}

// A whole number from `minimum` to `maximum`, or nothing.
std::optional<int> wholeIn(const QJsonValue &value, int minimum, int maximum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < minimum || number > maximum)
        return std::nullopt;
    return int(number);
}

// The unit's parts, each on its own; the names of those that make no sense
// are added to `leftOut`.
RememberedUnit unitIn(const QJsonObject &root, QStringList &leftOut)
{
    RememberedUnit unit;
    const QJsonValue battery = root.value(batteryKey);
    if (!battery.isUndefined() && !battery.isNull()) {
        unit.battery = wholeIn(battery, 0, 100);
        if (!unit.battery)
            leftOut << batteryKey;
    }
    const QJsonValue lastUsed = root.value(lastUsedKey);
    if (!lastUsed.isUndefined() && !lastUsed.isNull()) {
        unit.lastUsed = QDateTime::fromString(lastUsed.toString(), Qt::ISODate).toUTC();
        if (!unit.lastUsed.isValid())
            leftOut << lastUsedKey;
    }
    return unit;
}

} // namespace

namespace RememberedFile {

QString path(const QString &folder, const QString &address)
{
    // Built from the parsed address, so the name holds hex digits only.
    const QString digits = QBluetoothAddress(address).toString().remove(QLatin1Char(':'));
    return QDir(folder).filePath(QStringLiteral("devices/%1.json").arg(digits));
}

QByteArray serialise(const RememberedSettings &settings, const RememberedUnit &unit)
{
    QJsonObject values;
    for (const Conf::Row &row : Conf::table) {
        const std::optional<int> &value = settings.values[row.index];
        values.insert(QLatin1String(row.property), value ? QJsonValue(*value) : QJsonValue());
    }
    QJsonObject root{
        {savedKey, settings.savedAt.toUTC().toString(Qt::ISODate)},
        {settingsKey, values},
    };
    if (!settings.appliedTuning.isEmpty())
        root.insert(appliedKey, settings.appliedTuning);
    if (unit.battery)
        root.insert(batteryKey, *unit.battery);
    if (unit.lastUsed.isValid())
        root.insert(lastUsedKey, unit.lastUsed.toUTC().toString(Qt::ISODate));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Loaded parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return bad(QStringLiteral("not a JSON object"));
    const QJsonObject root = document.object();

    Loaded loaded;
    QStringList leftOut;
    loaded.unit = unitIn(root, leftOut);
    loaded.settings.savedAt =
        QDateTime::fromString(root.value(savedKey).toString(), Qt::ISODate).toUTC();
    if (!loaded.settings.savedAt.isValid())
        return bad(QStringLiteral("no valid time"), loaded.unit);
    const QJsonValue settings = root.value(settingsKey);
    if (!settings.isObject())
        return bad(QStringLiteral("no settings"), loaded.unit);
    const QJsonObject values = settings.toObject();
    for (const Conf::Row &row : Conf::table) {
        const QJsonValue value = values.value(QLatin1String(row.property));
        // Kept as null: the device did not offer it or gave a value out of
        // range. Left out: the file was written before the setting was
        // known. Either way it is simply absent, and the rest is taken.
        if (value.isNull() || value.isUndefined())
            continue;
        loaded.settings.values[row.index] = wholeIn(value, row.minimum, row.maximum);
        if (!loaded.settings.values[row.index])
            leftOut << QLatin1String(row.property);
    }
    // Optional: older files have none, and a wrong one costs only the name.
    const QJsonValue applied = root.value(appliedKey);
    if (applied.isString() && applied.toString().size() <= maxNameLength)
        loaded.settings.appliedTuning = applied.toString();
    else if (!applied.isUndefined())
        leftOut << appliedKey;
    if (!leftOut.isEmpty())
        loaded.problem = QStringLiteral("missing or out of range, left out: %1")
                             .arg(leftOut.join(QStringLiteral(", ")));
    loaded.kind = Loaded::Found;
    return loaded;
}

Loaded read(const QString &filePath)
{
    const DurableFile::Content content = DurableFile(filePath, maxFileSize).read();
    switch (content.kind) {
    case DurableFile::Content::Missing:
        return {};
    case DurableFile::Content::Unreadable:
        return bad(content.problem);
    case DurableFile::Content::Read:
        break;
    }
    return parse(content.bytes);
}

QString write(const QString &filePath, const RememberedSettings &settings,
              const RememberedUnit &unit)
{
    return DurableFile(filePath, maxFileSize).write(serialise(settings, unit));
}

QString keepAside(const QString &filePath)
{
    return DurableFile(filePath, maxFileSize).keepAside();
}

} // namespace RememberedFile
