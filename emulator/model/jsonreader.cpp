/*
 * Reads typed fields out of one JSON object and reports problems as text that names the field.
 * Lookups of a typed field go through value(), which tells an absent key from one of the wrong
 * type; the public readers then turn both into a fallback or an empty result. Problems go through
 * fail() into a string the caller owns, so a caller can read a whole object first and check ok()
 * once at the end. A returned value means nothing until that check has passed.
 */
#include "jsonreader.h"

#include <cmath>

JsonReader::JsonReader(const QJsonObject &object, const QString &where, QString *error)
    : m_object(object), m_where(where), m_error(error)
{
}

bool JsonReader::allowOnly(std::initializer_list<const char *> keys)
{
    for (const QString &key : m_object.keys()) {
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const char *allowed) { return key == QLatin1String(allowed); }))
            return fail(QStringLiteral("%1: unknown key").arg(where(key.toLatin1().constData())));
    }
    return ok();
}

QString JsonReader::where(const char *key) const
{
    // Within "devices[0]" the key "rssi" gives "devices[0].rssi"; at the top level, where m_where
    // is empty, it stays "rssi".
    return m_where.isEmpty() ? QLatin1String(key) : m_where + QLatin1Char('.') + QLatin1String(key);
}

bool JsonReader::fail(const QString &problem)
{
    // Only the first problem is kept, since later ones often follow from it. The string must be
    // empty when reading starts, or ok() is false from the outset.
    if (m_error->isEmpty())
        *m_error = problem;
    return false;
}

QJsonValue JsonReader::value(const char *key, bool (QJsonValue::*isType)() const,
                             const char *typeName)
{
    const QJsonValue value = m_object.value(QLatin1String(key));
    // Absent is no error here. A key that is present but null is not undefined, so it goes on to
    // the type check and fails it for a number, string, array or object.
    if (value.isUndefined())
        return value;
    if (!(value.*isType)()) {
        fail(QStringLiteral("%1: expected %2").arg(where(key), QLatin1String(typeName)));
        return QJsonValue::Undefined;
    }
    return value;
}

std::optional<double> JsonReader::number(const char *key)
{
    const QJsonValue number = value(key, &QJsonValue::isDouble, "a number");
    if (number.isUndefined())
        return std::nullopt;
    return number.toDouble();
}

int JsonReader::integer(const char *key, int fallback, int minimum, int maximum)
{
    const QJsonValue number = value(key, &QJsonValue::isDouble, "an integer");
    if (number.isUndefined())
        return fallback;
    // Compared as a double first: converting one outside int's range is undefined.
    const double raw = number.toDouble();
    // Written as a negated range so that a NaN is refused too. With 0 to 10 allowed, 11 fails the
    // range and 2.5 fails because trunc gives 2.
    if (!(raw >= minimum && raw <= maximum) || raw != std::trunc(raw)) {
        fail(QStringLiteral("%1: expected an integer from %2 to %3")
                 .arg(where(key))
                 .arg(minimum)
                 .arg(maximum));
        return fallback;
    }
    return static_cast<int>(raw);
}

bool JsonReader::boolean(const char *key, bool fallback)
{
    const QJsonValue flag = value(key, &QJsonValue::isBool, "true or false");
    return flag.isUndefined() ? fallback : flag.toBool();
}

QString JsonReader::string(const char *key, const QString &fallback)
{
    const QJsonValue text = value(key, &QJsonValue::isString, "a string");
    return text.isUndefined() ? fallback : text.toString();
}

QString JsonReader::oneOf(const char *key, const QStringList &choices)
{
    // The first choice doubles as the default, so `choices` must not be empty. An unknown word is
    // reported but still returned.
    const QString choice = string(key, choices.first());
    if (!choices.contains(choice))
        fail(QStringLiteral("%1: expected one of %2")
                 .arg(where(key), choices.join(QLatin1String(", "))));
    return choice;
}

QJsonObject JsonReader::object(const char *key)
{
    // Undefined converts to an empty object, so an absent key and a wrong type look alike here;
    // only ok() tells them apart.
    return value(key, &QJsonValue::isObject, "an object").toObject();
}

QJsonArray JsonReader::array(const char *key)
{
    return value(key, &QJsonValue::isArray, "an array").toArray();
}

QJsonArray JsonReader::arrayOf(const char *key, bool (QJsonValue::*isType)() const,
                               const char *typeName)
{
    const QJsonArray elements = array(key);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!(elements.at(i).*isType)()) {
            // The message carries the zero-based index: a bad second element of "uuids" is
            // reported as "uuids[1]".
            fail(QStringLiteral("%1[%2]: expected %3")
                     .arg(where(key))
                     .arg(i)
                     .arg(QLatin1String(typeName)));
            return {};
        }
    }
    return elements;
}
