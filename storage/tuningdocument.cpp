/*
 * Turns named tunings into JSON text and back, refusing a text at the first fault it meets.
 * Reading goes from checks on the file to a bounded read, then through the text, the JSON, the
 * format version and each tuning in turn. A refusal at any step carries one translated sentence
 * and an empty list. Writing and reading go through the same keys and the same settings table, so
 * both must change together. Nothing is kept between calls.
 */
#include "storage/tuningdocument.h"

#include "storage/durablefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QStringDecoder>

#include <cmath>

#include <sys/stat.h>

namespace {

const QLatin1String formatKey("format");
const QLatin1String tuningsKey("tunings");
const QLatin1String nameKey("name");
const QLatin1String settingsKey("settings");

// A value quoted in a message is cut short: it comes from the file.
constexpr int quotedLength = 40;

QString translated(const char *sourceText)
{
    // The context has to equal the one given to QT_TRANSLATE_NOOP at the callers: the macro only
    // marks the text for extraction, and the lookup happens here.
    return QCoreApplication::translate("main", sourceText);
}

TuningDocument::Parsed refused(const QString &error)
{
    // A fresh result drops whatever was gathered so far: a fault in the third tuning loses the
    // first two as well.
    return {{}, error};
}

// A value as the file writes it ("9", "\"3\"", "true", "2.5").
QString asWritten(const QJsonValue &value)
{
    // A JSON document holds an array or an object at its top, so a lone value is wrapped in an
    // array and the brackets are cut off again: [2.5] becomes 2.5.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    text = text.mid(1, text.size() - 2);
    QString quoted = QString::fromUtf8(text);
    if (quoted.size() > quotedLength)
        quoted = quoted.left(quotedLength) + QStringLiteral("…");
    return quoted;
}

QString quotedName(const QString &name)
{
    return name.size() > quotedLength ? name.left(quotedLength) + QStringLiteral("…") : name;
}

QString tooLarge()
{
    return translated(QT_TRANSLATE_NOOP("main",
                                "The file is too large for a tuning file: more than %1 KiB."))
        .arg(TuningDocument::maxBytes / 1024);
}

QString missing()
{
    return translated(QT_TRANSLATE_NOOP("main", "The file does not exist."));
}

// Bytes a person's editor may write and JSON takes: UTF-8 without control
// characters other than tabs and line ends. A leading byte-order mark is
// dropped. Returns the error, or nothing.
std::optional<QString> textProblem(QByteArray &bytes)
{
    // Tested here as well as in read(), since parse() can be called with bytes from elsewhere. A
    // byte-order mark still counts towards the size.
    if (bytes.size() > TuningDocument::maxBytes)
        return tooLarge();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Stateless makes a character cut off at the end an error, instead of holding it back for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    bool control = false;
    for (const QChar c : text)
        control = control || (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r');
    // hasError() means something only after `text` was built, as the decoding runs when the result
    // becomes a QString.
    if (decoder.hasError() || control)
        return translated(
            QT_TRANSLATE_NOOP("main", "The file is not a tuning file: it is not UTF-8 text."));
    return std::nullopt;
}

// The settings of one tuning, each row's value checked; returns the error.
std::optional<QString> readSettings(const QJsonValue &settings, NamedTuning &tuning)
{
    // Settings that are missing or not an object become an empty object here, and so end in the
    // "sets none" refusal below.
    const QJsonObject values = settings.toObject();
    // All keys are checked before any value, so a misspelt key is reported even when a value is
    // wrong too. The name must already be in `tuning`, because the messages quote it.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QByteArray key = it.key().toUtf8();
        if (!Conf::rowWithDocumentName(std::string_view(key.constData(), size_t(key.size()))))
            return translated(QT_TRANSLATE_NOOP("main", "The tuning \"%1\" names an unknown setting, "
                                                "'%2'."))
                .arg(quotedName(tuning.name), quotedName(it.key()));
    }
    // A file written before a setting existed leaves it out; it is then
    // simply not part of the tuning, so an upgrade never discards a tuning.
    // A tuning of none of them is no tuning, most likely a misspelt key.
    if (values.isEmpty())
        return translated(QT_TRANSLATE_NOOP("main", "The tuning \"%1\" sets none of the settings."))
            .arg(quotedName(tuning.name));
    for (const Conf::Row &row : Conf::table) {
        const QJsonValue value = values.value(QLatin1String(row.documentName));
        // Only an absent key is passed over. A null is a value here and is refused, unlike in a
        // device's kept-settings file.
        if (value.isUndefined())
            continue;
        const double number = value.toDouble(std::nan(""));
        // For a row from 0 to 10, 3 passes, 2.5 differs from its floor 2, "3" is a string and 11
        // is too large. The range is tested before the cast below, which is undefined for a double
        // that does not fit an int.
        if (!value.isDouble() || number != std::floor(number) || number < row.minimum ||
            number > row.maximum)
            return translated(QT_TRANSLATE_NOOP("main", "In the tuning \"%1\", '%2' is %3; it must be a "
                                                "whole number from %4 to %5."))
                .arg(quotedName(tuning.name), QLatin1String(row.documentName), asWritten(value))
                .arg(row.minimum)
                .arg(row.maximum);
        tuning.values[row.index] = int(number);
    }
    return std::nullopt;
}

} // namespace

namespace TuningDocument {

QByteArray serialise(const QList<NamedTuning> &tunings)
{
    // The array keeps the order of the tunings, while QJsonObject sorts its keys, so settings come
    // out by name and not in table order.
    QJsonArray list;
    for (const NamedTuning &tuning : tunings) {
        QJsonObject settings;
        for (const Conf::Row &row : Conf::table) {
            if (const std::optional<int> &value = tuning.values[row.index])
                settings.insert(QLatin1String(row.documentName), *value);
        }
        list.append(QJsonObject{{nameKey, tuning.name}, {settingsKey, settings}});
    }
    const QJsonObject root{{formatKey, formatVersion}, {tuningsKey, list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Parsed parse(const QByteArray &bytes)
{
    // A copy, because textProblem() removes a byte-order mark in place.
    QByteArray text = bytes;
    if (const std::optional<QString> problem = textProblem(text))
        return refused(*problem);
    QJsonParseError jsonError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &jsonError);
    if (jsonError.error != QJsonParseError::NoError)
        return refused(translated(QT_TRANSLATE_NOOP("main", "The file is not a tuning file: its JSON is "
                                                    "broken near character %1."))
                           .arg(jsonError.offset));
    // A top level that is an array gives an empty object, which is then refused for naming no
    // format version.
    const QJsonObject root = document.object();
    const QJsonValue format = root.value(formatKey);
    if (format.isUndefined())
        return refused(translated(QT_TRANSLATE_NOOP("main", "The file is not a tuning file: it names no "
                                                    "format version.")));
    // Compared as JSON values, so the string "1" is not the number 1. The message shows the
    // quotes, which tells the two apart. This comes before the tunings are looked at, so a file in
    // another format is refused for its version and not for its contents.
    if (format != QJsonValue(formatVersion))
        return refused(translated(QT_TRANSLATE_NOOP("main", "The file has the format version %1; this "
                                                    "program reads version %2."))
                           .arg(asWritten(format))
                           .arg(formatVersion));
    const QJsonArray list = root.value(tuningsKey).toArray();
    if (list.isEmpty())
        return refused(translated(QT_TRANSLATE_NOOP("main", "The file holds no tunings.")));

    Parsed parsed;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        // An element that is not an object becomes an empty one and is refused as having no name,
        // by its position counted from 1.
        const QJsonObject entry = list.at(i).toObject();
        NamedTuning tuning;
        tuning.name = entry.value(nameKey).toString();
        // Trimmed for this test only. The name is kept as written, so "Anna" and "Anna " count as
        // two names.
        if (tuning.name.trimmed().isEmpty())
            return refused(
                translated(QT_TRANSLATE_NOOP("main", "Tuning %1 in the file has no name.")).arg(i + 1));
        if (names.contains(tuning.name))
            return refused(translated(QT_TRANSLATE_NOOP("main", "Two tunings in the file are named "
                                                        "\"%1\"."))
                               .arg(quotedName(tuning.name)));
        names.insert(tuning.name);
        if (const std::optional<QString> problem = readSettings(entry.value(settingsKey), tuning))
            return refused(*problem);
        parsed.tunings.append(tuning);
    }
    return parsed;
}

Parsed read(const QString &path)
{
    // The user named this file, so a link is followed, but only to a
    // regular file: a FIFO or device is never opened.
    const QString target = QFileInfo(path).canonicalFilePath();
    // stat() looks at the type without opening: opening a FIFO for reading can block until
    // something writes to it. An empty target means that the path, or the link's end, does not
    // exist.
    struct stat st;
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &st) != 0)
        return refused(missing());
    if (!S_ISREG(st.st_mode))
        return refused(translated(QT_TRANSLATE_NOOP("main", "This is a folder or a device, not a file.")));
    // Exactly `maxBytes` still passes; one byte more is refused, with a message of its own.
    if (st.st_size > maxBytes)
        return refused(tooLarge());
    const DurableFile::Content content = DurableFile(target, maxBytes).read();
    // The file can vanish between the stat() above and this read, so its absence is handled a
    // second time.
    if (content.kind == DurableFile::Content::Missing)
        return refused(missing());
    if (content.kind == DurableFile::Content::Unreadable)
        return refused(
            translated(QT_TRANSLATE_NOOP("main", "The file could not be read (%1).")).arg(content.problem));
    return parse(content.bytes);
}

} // namespace TuningDocument
