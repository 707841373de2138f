#pragma once

#include <QStringList>
#include <QVariant>

// Pieces of the introspection XML that bus browsers such as busctl show.
QStringList splitSignature(const QString &signature);
QString methodXml(const QString &member, const QString &inSignature, const QString &outSignature);
QString propertyXml(const QString &name, const QVariant &value, bool writable);
QString standardInterfacesXml(bool withObjectManager);
