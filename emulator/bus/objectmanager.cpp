/*
 * Exports bus objects through their own Qt adaptors and tells clients about them with
 * ObjectManager and Properties signals. add, remove and announce put entries into m_pending, and
 * flush sends them in that order, either from a zero-interval timer or at once when asked.
 * m_objects maps paths to objects and answers managedObjects directly, without waiting for the
 * queue.
 */
#include "objectmanager.h"

#include "bus/busobject.h"

namespace {
const QString rootPath = QStringLiteral("/");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// bluetoothd lists the two standard interfaces with every object it manages.
InterfaceMap interfacesOf(const BusObject *object)
{
    return {{object->interface(), object->values()},
            {QStringLiteral("org.freedesktop.DBus.Introspectable"), {}},
            {propertiesInterface, {}}};
}
} // namespace

ObjectManager::ObjectManager(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    registerDBusTypes();
    // Parented to this object, which then owns it; ExportAdaptors in registerOnBus finds it there.
    new ObjectManagerAdaptor(this);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &ObjectManager::flush);
}

bool ObjectManager::registerOnBus()
{
    return m_connection.registerObject(rootPath, this, QDBusConnection::ExportAdaptors);
}

void ObjectManager::add(BusObject *object)
{
    m_connection.registerObject(object->path(), object, QDBusConnection::ExportAdaptors);
    m_objects.insert(object->path(), object);
    object->attach(this);
    QDBusMessage signal = QDBusMessage::createSignal(rootPath, objectManagerInterface,
                                                     QStringLiteral("InterfacesAdded"));
    signal << QVariant::fromValue(QDBusObjectPath(object->path()))
           << QVariant::fromValue(interfacesOf(object));
    // The message already carries the values as they are now. A property changed before the flush
    // is therefore not folded in here but follows as its own PropertiesChanged.
    queue({object->path(), {}, {}, signal});
}

void ObjectManager::remove(BusObject *object)
{
    // Ignores an object that was never added, or whose path now belongs to another one, so the
    // current holder stays exported.
    if (m_objects.value(object->path()) != object)
        return;
    m_connection.unregisterObject(object->path());
    m_objects.remove(object->path());
    object->attach(nullptr);
    QDBusMessage signal = QDBusMessage::createSignal(rootPath, objectManagerInterface,
                                                     QStringLiteral("InterfacesRemoved"));
    signal << QVariant::fromValue(QDBusObjectPath(object->path()))
           << QStringList(interfacesOf(object).keys());
    queue({object->path(), {}, {}, signal});
}

void ObjectManager::announce(const BusObject *object, const QString &name, const QVariant &value,
                             bool flushNow)
{
    bool merged = false;
    // Searches from the newest entry back. Two changes to one object in the same turn, say A=1
    // then B=2, become one map {A: 1, B: 2}, and a second value for A replaces the first. With
    // flushNow the loop is skipped, so the change gets an entry of its own.
    for (auto it = m_pending.rbegin(); it != m_pending.rend() && !flushNow; ++it) {
        if (it->path != object->path())
            continue;
        if (it->changedInterface.isEmpty())
            break; // never merge across the object's appearance or removal
        it->changed.insert(name, value);
        merged = true;
        break;
    }
    if (!merged)
        queue({object->path(), object->interface(), {{name, value}}, {}});
    if (flushNow)
        flush();
}

void ObjectManager::queue(const PendingSignal &signal)
{
    m_pending.append(signal);
    m_flushTimer.start();
}

void ObjectManager::flush()
{
    m_flushTimer.stop();
    // Takes the whole queue first, so that anything queued while sending goes to a later flush
    // instead of changing the list being walked.
    const QList<PendingSignal> pending = std::exchange(m_pending, {});
    for (const PendingSignal &signal : pending) {
        if (signal.changedInterface.isEmpty()) {
            m_connection.send(signal.message);
            continue;
        }
        QDBusMessage message = QDBusMessage::createSignal(signal.path, propertiesInterface,
                                                          QStringLiteral("PropertiesChanged"));
        message << signal.changedInterface << signal.changed << QStringList();
        m_connection.send(message);
    }
}

ManagedObjects ObjectManager::managedObjects() const
{
    ManagedObjects objects;
    for (const BusObject *object : m_objects)
        objects.insert(QDBusObjectPath(object->path()), interfacesOf(object));
    return objects;
}
