/*
 * Keeps an incoming call together with its connection, so that it can be answered at any later
 * time, and unwraps its arguments into plain Qt values. Nothing records whether an answer was
 * sent, so the holder must send exactly one.
 */
#include "methodcall.h"

#include <QDBusArgument>
#include <QDBusVariant>

MethodCall::MethodCall(const QDBusMessage &message, const QDBusConnection &connection)
    : m_message(message), m_connection(connection)
{
}

QVariant MethodCall::argument(int index) const
{
    // An index out of range gives an invalid QVariant instead of an assertion.
    const QVariant value = m_message.arguments().value(index);
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

QVariantMap MethodCall::dictionaryArgument(int index) const
{
    const QVariant value = m_message.arguments().value(index);
    // QtDBus delivers a dictionary in a raw message as an undecoded QDBusArgument, which has to be
    // streamed into a map. Other values go through toMap(), so a missing argument gives an empty
    // map.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value.toMap();
    QVariantMap map;
    value.value<QDBusArgument>() >> map;
    return map;
}

void MethodCall::reply(const QVariantList &values) const
{
    m_connection.send(m_message.createReply(values));
}

void MethodCall::fail(const BluezError &error) const
{
    m_connection.send(m_message.createErrorReply(error.name, error.message));
}
