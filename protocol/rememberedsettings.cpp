#include "protocol/rememberedsettings.h"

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

RememberedFile::Loaded bad(const QString &problem)
{
    RememberedFile::Loaded loaded;
    loaded.kind = RememberedFile::Loaded::Bad;
    loaded.problem = problem;
    return loaded;
}

// A whole number within the row's range, or nothing.
std::optional<int> valueIn(const QJsonValue &value, const Conf::Row &row)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 3.0 passes and 3.5 does not. The range is checked before the cast, since converting a double
    // too large for an int is undefined.
    if (number != std::floor(number) || number < row.minimum || number > row.maximum)
        return std::nullopt;
    return int(number);
}

} // namespace

namespace RememberedFile {

QString path(const QString &folder, const QString &address)
{
    // Built from the parsed address, so the name holds hex digits only.
    const QString digits = QBluetoothAddress(address).toString().remove(QLatin1Char(':'));
    return QDir(folder).filePath(QStringLiteral("devices/%1.json").arg(digits));
}

QByteArray serialise(const RememberedSettings &settings)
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
    loaded.settings.savedAt =
        QDateTime::fromString(root.value(savedKey).toString(), Qt::ISODate).toUTC();
    if (!loaded.settings.savedAt.isValid())
        return bad(QStringLiteral("no valid time"));
    const QJsonValue settings = root.value(settingsKey);
    if (!settings.isObject())
        return bad(QStringLiteral("no settings"));
    const QJsonObject values = settings.toObject();
    QStringList leftOut;
    for (const Conf::Row &row : Conf::table) {
        const QJsonValue value = values.value(QLatin1String(row.property));
        // A setting the device does not offer is kept as null; only an
        // optional one may be null or left out.
        if ((value.isNull() || value.isUndefined()) && !row.required)
            continue;
        loaded.settings.values[row.index] = valueIn(value, row);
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

QString write(const QString &filePath, const RememberedSettings &settings)
{
    return DurableFile(filePath, maxFileSize).write(serialise(settings));
}

QString keepAside(const QString &filePath)
{
    return DurableFile(filePath, maxFileSize).keepAside();
}

} // namespace RememberedFile
