/*
 * Serves a whole tree of bus paths from one virtual object: introspection, property access and
 * object listing are answered here, and other methods go to the ExportedObject at the path.
 * handleMessage is the entry for calls and hands Properties calls to handleProperties. In the
 * other direction, add, remove and announcePropertyChange append to m_pending, which flush empties
 * in order. m_objects holds the objects by path without owning them, so an entry must not outlive
 * its object.
 */
#include "objecttree.h"

#include "bus/exportedobject.h"
#include "bus/introspection.h"
#include "bus/methodcall.h"

#include <QDBusVariant>

namespace {
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

BluezError invalidArgs(const QString &message)
{
    return {QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), message};
}

// bluetoothd lists the two standard interfaces with every object it manages.
InterfaceMap withStandardInterfaces(InterfaceMap interfaces)
{
    // The map is the function's own copy, so the caller's interfaces are unaffected. The empty
    // maps say that these two have no properties.
    interfaces.insert(introspectableInterface, {});
    interfaces.insert(propertiesInterface, {});
    return interfaces;
}
} // namespace

ObjectTree::ObjectTree(const QDBusConnection &connection, QObject *parent)
    : QDBusVirtualObject(parent), m_connection(connection)
{
    registerDBusTypes();
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &ObjectTree::flush);
}

ObjectTree::~ObjectTree()
{
    // The tree does not own the objects, and they may outlive it; detaching them is the same step
    // that remove takes.
    for (ExportedObject *object : std::as_const(m_objects))
        object->attach(nullptr);
}

bool ObjectTree::registerOnBus()
{
    // SubPath sends calls for the paths below / to handleMessage as well, so add and remove only
    // update m_objects and register no path of their own.
    return m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
}

void ObjectTree::add(ExportedObject *object)
{
    m_objects.insert(object->path(), object);
    object->attach(this);
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/"), objectManagerInterface,
                                                     QStringLiteral("InterfacesAdded"));
    signal << QVariant::fromValue(QDBusObjectPath(object->path()))
           << QVariant::fromValue(withStandardInterfaces(object->interfaces()));
    queue({object->path(), {}, {}, signal});
}

void ObjectTree::remove(ExportedObject *object)
{
    // Compares the pointer, not just the path: if another object has taken this path, it stays and
    // no InterfacesRemoved goes out.
    if (m_objects.value(object->path()) != object)
        return;
    m_objects.remove(object->path());
    object->attach(nullptr);
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/"), objectManagerInterface,
                                                     QStringLiteral("InterfacesRemoved"));
    signal << QVariant::fromValue(QDBusObjectPath(object->path()))
           << QStringList(withStandardInterfaces(object->interfaces()).keys());
    queue({object->path(), {}, {}, signal});
}

void ObjectTree::announcePropertyChange(ExportedObject *object, const QString &interface,
                                        const QString &name, const QVariant &value, bool flushNow)
{
    bool merged = false;
    // Walks back from the newest entry. An entry for another interface of the object is passed
    // over rather than ending the search: after changes to interfaces A, B and A again, the last
    // one joins the first A entry and two signals go out, A then B. With flushNow nothing is
    // merged and the change is sent as an entry of its own.
    for (auto it = m_pending.rbegin(); it != m_pending.rend() && !flushNow; ++it) {
        if (it->path != object->path())
            continue;
        if (it->changedInterface.isEmpty())
            break; // never merge across the object's appearance or removal
        if (it->changedInterface == interface) {
            it->changed.insert(name, value);
            merged = true;
            break;
        }
    }
    if (!merged)
        queue({object->path(), interface, {{name, value}}, {}});
    if (flushNow)
        flush();
}

void ObjectTree::queue(const PendingSignal &signal)
{
    m_pending.append(signal);
    m_flushTimer.start();
}

void ObjectTree::flush()
{
    m_flushTimer.stop();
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

ManagedObjects ObjectTree::managedObjects() const
{
    // Reads the objects directly, so a reply can already show one whose InterfacesAdded is still
    // queued.
    ManagedObjects objects;
    for (const ExportedObject *object : m_objects)
        objects.insert(QDBusObjectPath(object->path()),
                       withStandardInterfaces(object->interfaces()));
    return objects;
}

QString ObjectTree::introspect(const QString &path) const
{
    QString xml = standardInterfacesXml(path == QLatin1String("/"));
    if (const ExportedObject *object = m_objects.value(path))
        xml += object->introspectionXml();
    // The closing slash makes whole path elements match: /a/b does not take /a/bc for a child. The
    // root already ends in one.
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    QStringList children;
    for (const QString &objectPath : m_objects.keys()) {
        if (!objectPath.startsWith(prefix))
            continue;
        // Keeps only the next path element, so intermediate nodes with no object of their own are
        // still listed. With prefix /a/ and object /a/b/c the child is b, and /a/b/d adds nothing
        // new.
        const QString child = objectPath.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
        if (!children.contains(child))
            children.append(child);
    }
    for (const QString &child : children)
        xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(child);
    return xml;
}

bool ObjectTree::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const MethodCall call(message, connection);
    const QString path = message.path();
    const QString interface = message.interface();
    const QString member = message.member();

    // The standard interfaces come before the object lookup, so Introspect also works on a path
    // that only has descendants.
    if (interface == propertiesInterface) {
        handleProperties(path, message, call);
    } else if (interface == introspectableInterface && member == QLatin1String("Introspect")) {
        call.reply({QStringLiteral("<node>\n") + introspect(path) + QStringLiteral("</node>\n")});
    } else if (interface == objectManagerInterface && path == QLatin1String("/") &&
               member == QLatin1String("GetManagedObjects")) {
        call.reply({QVariant::fromValue(managedObjects())});
    } else if (const ExportedObject *object = m_objects.value(path)) {
        // A false result is answered with an unknown-method error. After a true one nothing more
        // is sent from here, so the reply is left to invoke.
        if (!object->invoke(interface, member, message.signature(), call))
            call.fail(BluezError::unknownMethod(interface, member));
    } else {
        call.fail({QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                   QStringLiteral("No such object path '%1'").arg(path)});
    }
    return true;
}

void ObjectTree::handleProperties(const QString &path, const QDBusMessage &message,
                                  const MethodCall &call) const
{
    const ExportedObject *object = m_objects.value(path);
    const QString member = message.member();
    const QString interface = call.argument(0).toString();
    // Checked before the member, so a path without an object gets the same InvalidArgs error as an
    // unknown interface.
    if (!object || !object->interfaces().contains(interface)) {
        call.fail(invalidArgs(QStringLiteral("No such interface '%1'").arg(interface)));
        return;
    }
    const QVariantMap properties = object->interfaces().value(interface);
    if (member == QLatin1String("GetAll") && message.signature() == QLatin1String("s")) {
        call.reply({properties});
        return;
    }
    const QString name = call.argument(1).toString();
    if (!properties.contains(name)) {
        call.fail(invalidArgs(QStringLiteral("No such property '%1'").arg(name)));
    } else if (member == QLatin1String("Get") && message.signature() == QLatin1String("ss")) {
        // Get returns a D-Bus variant; without the QDBusVariant wrapper the bare value type would
        // be sent.
        call.reply({QVariant::fromValue(QDBusVariant(properties.value(name)))});
    } else if (member == QLatin1String("Set") && message.signature() == QLatin1String("ssv")) {
        // As with invoke, a true result leaves the reply to writeProperty, which is given the
        // call.
        if (!object->writeProperty(interface, name, call.argument(2), call)) {
            call.fail({QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
                       QStringLiteral("Property '%1' is not writable").arg(name)});
        }
    } else {
        call.fail(BluezError::unknownMethod(propertiesInterface, member));
    }
}
