#pragma once

#include "bus/bluezerror.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

class ObjectManager;

// A method call answered later, the way bluetoothd holds Connect until the link is up.
struct HeldCall
{
    QDBusMessage message;
    QDBusConnection connection;

    void reply(const QVariantList &arguments = {}) const
    {
        connection.send(message.createReply(arguments));
    }
    void fail(const BluezError &error) const
    {
        connection.send(message.createErrorReply(error.name, error.message));
    }
};

// An object on the bus with one BlueZ interface. A QDBusAbstractAdaptor child
// declares that interface's properties and methods, so QtDBus dispatches the
// calls and answers Properties and Introspect; the values live here, where
// the object manager lists them and announces their changes. A value never
// set is left out of those lists, as bluetoothd leaves out what a device lacks.
class BusObject : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    BusObject(const QString &path, const QString &interface, QObject *parent);
    ~BusObject() override;

    QString path() const { return m_path; }
    QString interface() const { return m_interface; }
    const QVariantMap &values() const { return m_values; }
    template <typename T> T value(const QString &name) const
    {
        return m_values.value(name).value<T>();
    }
    // Changing a value of an object on the bus emits PropertiesChanged.
    void setValue(const QString &name, const QVariant &value);

    void attach(ObjectManager *manager) { m_manager = manager; }
    ObjectManager *manager() const { return m_manager; }

protected:
    // Notifications must reach clients one by one instead of being merged.
    void setValueAndFlush(const QString &name, const QVariant &value);
    // For the method call being handled: its caller, a reply to be sent later, an error reply.
    QString caller() const { return message().service(); }
    HeldCall holdReply() const;
    void fail(const BluezError &error) const { sendErrorReply(error.name, error.message); }

private:
    void store(const QString &name, const QVariant &value, bool flush);

    QString m_path;
    QString m_interface;
    QVariantMap m_values;
    ObjectManager *m_manager = nullptr;
};
