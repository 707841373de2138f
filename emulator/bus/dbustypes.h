#pragma once

#include <QDBusObjectPath>
#include <QMap>
#include <QMetaType>
#include <QVariantMap>

// The nested dictionaries of the ObjectManager interface: a{sa{sv}} and a{oa{sa{sv}}}.
using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

Q_DECLARE_METATYPE(InterfaceMap)
Q_DECLARE_METATYPE(ManagedObjects)

// Must run before the first message carrying those types is built.
void registerDBusTypes();
