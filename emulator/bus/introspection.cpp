/*
 * Writes the XML fragments that describe methods, properties and the standard D-Bus interfaces.
 * Signatures are first split into complete types, because each argument needs an element of its
 * own. The enclosing node element is left to the caller.
 */
#include "introspection.h"

#include <QDBusMetaType>

QStringList splitSignature(const QString &signature)
{
    QStringList types;
    QString current;
    int depth = 0;
    for (const QChar c : signature) {
        current += c;
        if (c == QLatin1Char('(') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}'))
            --depth;
        // A type is complete outside all brackets, unless the last character is the array marker,
        // which needs its element type. For "sa{sv}as", "s" ends at once, "a" waits, the brace
        // holds the depth at 1 until "}" completes "a{sv}", and the last two characters give "as".
        if (depth == 0 && c != QLatin1Char('a')) {
            types.append(current);
            current.clear();
        }
    }
    // The signature is not validated: an unfinished type at the end, such as a lone "a", is
    // dropped. An empty signature gives an empty list.
    return types;
}

static QString argumentsXml(const QString &signature, const char *direction)
{
    QString xml;
    // For an empty signature the loop does not run, so a method without arguments or results gets
    // no elements for them.
    for (const QString &type : splitSignature(signature)) {
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"%2\"/>\n")
                   .arg(type, QLatin1String(direction));
    }
    return xml;
}

QString methodXml(const QString &member, const QString &inSignature, const QString &outSignature)
{
    return QStringLiteral("    <method name=\"%1\">\n").arg(member) +
           argumentsXml(inSignature, "in") + argumentsXml(outSignature, "out") +
           QStringLiteral("    </method>\n");
}

QString propertyXml(const QString &name, const QVariant &value, bool writable)
{
    // The type is derived from the value held now, so a property must already hold a value of its
    // D-Bus type when it is described; a type unknown to QtDBus has no signature. Passing three
    // strings to one arg() call fills the markers in a single pass, so a "%1" inside a name is not
    // replaced again.
    return QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"%3\"/>\n")
        .arg(name, QLatin1String(QDBusMetaType::typeToSignature(value.metaType())),
             writable ? QStringLiteral("readwrite") : QStringLiteral("read"));
}

QString standardInterfacesXml(bool withObjectManager)
{
    // Fixed text, as these interfaces look the same on each object. It must be kept in step by
    // hand with the calls that are really answered.
    QString xml = QStringLiteral(
        "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
        "    <method name=\"Introspect\"><arg type=\"s\" direction=\"out\"/></method>\n"
        "  </interface>\n"
        "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
        "    <method name=\"Get\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" "
        "direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>\n"
        "    <method name=\"Set\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" "
        "direction=\"in\"/><arg type=\"v\" direction=\"in\"/></method>\n"
        "    <method name=\"GetAll\"><arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" "
        "direction=\"out\"/></method>\n"
        "    <signal name=\"PropertiesChanged\"><arg type=\"s\"/><arg type=\"a{sv}\"/><arg "
        "type=\"as\"/></signal>\n"
        "  </interface>\n");
    // ObjectManager belongs on the object at the root of a managed subtree, so other objects leave
    // it out.
    if (withObjectManager) {
        xml += QStringLiteral(
            "  <interface name=\"org.freedesktop.DBus.ObjectManager\">\n"
            "    <method name=\"GetManagedObjects\"><arg type=\"a{oa{sa{sv}}}\" "
            "direction=\"out\"/></method>\n"
            "    <signal name=\"InterfacesAdded\"><arg type=\"o\"/><arg "
            "type=\"a{sa{sv}}\"/></signal>\n"
            "    <signal name=\"InterfacesRemoved\"><arg type=\"o\"/><arg type=\"as\"/></signal>\n"
            "  </interface>\n");
    }
    return xml;
}
