#pragma once

#include "bluezerror.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantList>

// An incoming method call that can be answered now or kept and answered later,
// the way bluetoothd holds Connect until the link is up.
class MethodCall
{
public:
    MethodCall(const QDBusMessage &message, const QDBusConnection &connection);

    QString sender() const { return m_message.service(); }
    QString member() const { return m_message.member(); }
    QDBusConnection connection() const { return m_connection; }
    QVariant argument(int index) const;
    QVariantMap dictionaryArgument(int index) const;

    void reply(const QVariantList &values = {}) const;
    void fail(const BluezError &error) const;

private:
    QDBusMessage m_message;
    QDBusConnection m_connection;
};
