/*
 * Publishes a GATT service as read-only D-Bus properties. The object stores the values; the
 * adaptor, its child, declares the interface and looks a value up by name when a client asks, so
 * there is no second copy to keep in step.
 */
#pragma once

#include "bus/busobject.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

// A primary service of a connected device.
class GattServiceObject : public BusObject
{
    Q_OBJECT
public:
    GattServiceObject(const QString &path, const QString &uuid, const QString &devicePath,
                      QObject *parent);
};

class GattService1 : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattService1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Device READ device)
    Q_PROPERTY(bool Primary READ primary)
    Q_PROPERTY(QList<QDBusObjectPath> Includes READ includes)
public:
    explicit GattService1(GattServiceObject *service)
        : QDBusAbstractAdaptor(service), m_service(service)
    {
    }

    // The key must match the name the constructor stored: an unknown name gives a default value,
    // here an empty string, and no error.
    QString uuid() const { return m_service->value<QString>("UUID"); }
    QDBusObjectPath device() const { return m_service->value<QDBusObjectPath>("Device"); }
    bool primary() const { return m_service->value<bool>("Primary"); }
    QList<QDBusObjectPath> includes() const
    {
        return m_service->value<QList<QDBusObjectPath>>("Includes");
    }

private:
    GattServiceObject *m_service;
};
