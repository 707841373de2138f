#pragma once

#include "bus/dbustypes.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

class BusObject;

// Everything the emulator exports on the bus, under one ObjectManager at "/".
// Signals are queued and sent on the next turn of the event loop, after the
// reply of the call being handled, and consecutive property changes of one
// interface are merged into one PropertiesChanged, as bluetoothd does.
class ObjectManager : public QObject
{
    Q_OBJECT
public:
    explicit ObjectManager(const QDBusConnection &connection, QObject *parent = nullptr);

    bool registerOnBus();
    void add(BusObject *object);
    void remove(BusObject *object);
    bool contains(const QString &path) const { return m_objects.contains(path); }

    void announce(const BusObject *object, const QString &name, const QVariant &value,
                  bool flushNow);
    // Sends what is queued now, for changes that bluetoothd makes in separate events.
    void flush();
    ManagedObjects managedObjects() const;

private:
    struct PendingSignal
    {
        QString path;
        QString changedInterface; // empty unless this is a PropertiesChanged
        QVariantMap changed;
        QDBusMessage message;
    };

    void queue(const PendingSignal &signal);

    QDBusConnection m_connection;
    QMap<QString, BusObject *> m_objects;
    QList<PendingSignal> m_pending;
    QTimer m_flushTimer;
};

// org.freedesktop.DBus.ObjectManager as clients see it. Its signals are sent
// by ObjectManager::flush, in order with PropertiesChanged.
class ObjectManagerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    explicit ObjectManagerAdaptor(ObjectManager *manager)
        : QDBusAbstractAdaptor(manager), m_manager(manager)
    {
    }

public slots:
    ManagedObjects GetManagedObjects() const { return m_manager->managedObjects(); }

signals:
    void InterfacesAdded(const QDBusObjectPath &object, const InterfaceMap &interfaces);
    void InterfacesRemoved(const QDBusObjectPath &object, const QStringList &interfaces);

private:
    ObjectManager *m_manager;
};
