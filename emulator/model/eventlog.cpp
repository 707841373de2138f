/*
 * Writes timestamped JSON lines to a file, with times in milliseconds since construction rather
 * than since open. Without an open file record does nothing, so callers need no check of their
 * own.
 */
#include "eventlog.h"

#include <QJsonDocument>

EventLog::EventLog()
{
    m_clock.start();
}

bool EventLog::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return true;
    *error = m_file.errorString();
    return false;
}

void EventLog::record(const QString &event, const QJsonObject &fields)
{
    if (!m_file.isOpen())
        return;
    QJsonObject line = fields;
    // Inserted after the caller's fields, so t and event replace any field of the same name.
    line.insert(QStringLiteral("t"), m_clock.elapsed());
    line.insert(QStringLiteral("event"), event);
    m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    m_file.flush();
}

QJsonObject EventLog::merged(QJsonObject fields, const QJsonObject &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

QJsonObject EventLog::bytesFields(const QByteArray &bytes)
{
    // Latin-1 maps each byte to one character, so the text form keeps them all.
    return {{QStringLiteral("text"), QString::fromLatin1(bytes)},
            {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}
