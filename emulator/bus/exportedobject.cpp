/*
 * Keeps the interfaces, properties and methods of a bus object in tables filled at run time.
 * Subclasses fill them with addInterface(), addMethod() and addPropertyWriter(); invoke() and
 * writeProperty() look incoming calls up in them, and introspectionXml() describes them. Property
 * changes are passed to the object tree once one is attached.
 */
#include "exportedobject.h"

#include "bus/introspection.h"
#include "bus/objecttree.h"

ExportedObject::ExportedObject(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
}

ExportedObject::~ExportedObject()
{
    if (m_tree)
        m_tree->remove(this);
}

QVariant ExportedObject::property(const QString &interface, const QString &name) const
{
    return m_interfaces.value(interface).value(name);
}

void ExportedObject::setProperty(const QString &interface, const QString &name,
                                 const QVariant &value)
{
    storeProperty(interface, name, value, false);
}

void ExportedObject::setPropertyAndFlush(const QString &interface, const QString &name,
                                         const QVariant &value)
{
    storeProperty(interface, name, value, true);
}

void ExportedObject::storeProperty(const QString &interface, const QString &name,
                                   const QVariant &value, bool flush)
{
    // Creates the interface if it is not there yet, so a property can be set without
    // addInterface().
    QVariantMap &properties = m_interfaces[interface];
    // value() gives an invalid QVariant for a missing name, so contains() is needed to notice the
    // first store of an invalid value. With `flush`, an equal value is announced again.
    if (!flush && properties.value(name) == value && properties.contains(name))
        return;
    properties.insert(name, value);
    if (m_tree)
        m_tree->announcePropertyChange(this, interface, name, value, flush);
}

bool ExportedObject::invoke(const QString &interface, const QString &member,
                            const QString &signature, const MethodCall &call) const
{
    for (const Method &method : m_methods) {
        // A D-Bus call may leave out its interface; then the first method added with this name and
        // signature is taken. Signatures must match exactly: a call with "s" does not reach a
        // method added with "sa{sv}".
        if ((interface.isEmpty() || method.interface == interface) && method.member == member &&
            method.inSignature == signature) {
            method.handler(call);
            // True means that a handler ran, not that it succeeded: replies and errors are left to
            // the handler, which may keep the call for later.
            return true;
        }
    }
    return false;
}

bool ExportedObject::writeProperty(const QString &interface, const QString &name,
                                   const QVariant &value, const MethodCall &call) const
{
    // The key is the interface, a dot and the property name, as addPropertyWriter() builds it. A
    // property without a writer is reported as not writable by returning false.
    const auto writer = m_writers.constFind(interface + QLatin1Char('.') + name);
    if (writer == m_writers.constEnd())
        return false;
    (*writer)(value, call);
    // Nothing is stored here: a writer that accepts the value has to set the property itself.
    return true;
}

void ExportedObject::addInterface(const QString &interface, const QVariantMap &properties)
{
    // Replaces whatever properties the interface already had and announces nothing, unlike
    // setProperty().
    m_interfaces.insert(interface, properties);
}

void ExportedObject::addMethod(const QString &interface, const QString &member,
                               const QString &inSignature, const QString &outSignature,
                               Handler handler)
{
    m_methods.append({interface, member, inSignature, outSignature, std::move(handler)});
}

void ExportedObject::addPropertyWriter(const QString &interface, const QString &name,
                                       PropertyWriter writer)
{
    m_writers.insert(interface + QLatin1Char('.') + name, std::move(writer));
}

QString ExportedObject::introspectionXml() const
{
    QString xml;
    // Only interfaces in this map are listed, so a method whose interface was never added can be
    // called but does not show up.
    for (auto it = m_interfaces.cbegin(); it != m_interfaces.cend(); ++it) {
        xml += QStringLiteral("  <interface name=\"%1\">\n").arg(it.key());
        for (const Method &method : m_methods) {
            if (method.interface == it.key())
                xml += methodXml(method.member, method.inSignature, method.outSignature);
        }
        for (auto property = it->cbegin(); property != it->cend(); ++property) {
            const bool writable = m_writers.contains(it.key() + QLatin1Char('.') + property.key());
            xml += propertyXml(property.key(), property.value(), writable);
        }
        xml += QStringLiteral("  </interface>\n");
    }
    return xml;
}
