#pragma once

#include "bus/dbustypes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>

class ExportedObject;
class MethodCall;

// Everything the emulator exports on the bus, as one ObjectManager at "/".
// Signals are queued and sent on the next turn of the event loop, after the
// replies of the current call, and consecutive property changes of one
// interface are merged into one PropertiesChanged, as bluetoothd does.
class ObjectTree : public QDBusVirtualObject
{
    Q_OBJECT
public:
    explicit ObjectTree(const QDBusConnection &connection, QObject *parent = nullptr);
    ~ObjectTree() override;

    bool registerOnBus();
    QDBusConnection connection() const { return m_connection; }

    void add(ExportedObject *object);
    void remove(ExportedObject *object);
    bool contains(const QString &path) const { return m_objects.contains(path); }

    void announcePropertyChange(ExportedObject *object, const QString &interface,
                                const QString &name, const QVariant &value, bool flushNow);
    // Sends what is queued now, for changes that bluetoothd makes in separate events.
    void flush();

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    struct PendingSignal
    {
        QString path;
        QString changedInterface; // empty unless this is a PropertiesChanged
        QVariantMap changed;
        QDBusMessage message;
    };

    void handleProperties(const QString &path, const QDBusMessage &message,
                          const MethodCall &call) const;
    ManagedObjects managedObjects() const;
    void queue(const PendingSignal &signal);

    QDBusConnection m_connection;
    QMap<QString, ExportedObject *> m_objects;
    QList<PendingSignal> m_pending;
    QTimer m_flushTimer;
};
