#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <initializer_list>
#include <optional>

// Typed, range-checked access to one JSON object; remembers the first problem.
class JsonReader
{
public:
    JsonReader(const QJsonObject &object, const QString &where, QString *error);

    bool allowOnly(std::initializer_list<const char *> keys);
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }
    bool isNull(const char *key) const { return m_object.value(QLatin1String(key)).isNull(); }
    int integer(const char *key, int fallback, int minimum, int maximum);
    // Any number; nothing if the key is absent or not a number.
    std::optional<double> number(const char *key);
    bool boolean(const char *key, bool fallback);
    QString string(const char *key, const QString &fallback);
    QString oneOf(const char *key, const QStringList &choices);
    QJsonObject object(const char *key);
    QJsonArray array(const char *key);
    // The array, refused (empty) unless every element passes isType.
    QJsonArray arrayOf(const char *key, bool (QJsonValue::*isType)() const, const char *typeName);
    QString where(const char *key) const;
    bool fail(const QString &problem);
    bool ok() const { return m_error->isEmpty(); }

private:
    QJsonValue value(const char *key, bool (QJsonValue::*isType)() const, const char *typeName);

    QJsonObject m_object;
    QString m_where;
    // Borrowed: it must not be null, must outlive the reader and should start empty, since ok and
    // fail take any text in it as an earlier problem.
    QString *m_error;
};
