#pragma once

#include "bluez/gattattributeobject.h"
#include "bus/clientset.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QJsonObject>

// A characteristic: forwards reads and writes to the remote device and turns
// its notifications into changes of the Value property. Notification sessions
// are kept per client, as bluetoothd keeps them.
class GattCharacteristicObject : public GattAttributeObject
{
    Q_OBJECT
public:
    GattCharacteristicObject(const QString &path, const QString &servicePath,
                             const GattAttribute &attribute, const QStringList &flags,
                             DeviceObject *device);

    bool isNotifying() const { return !m_sessions.isEmpty(); }
    // Values reach clients only while the link is up and a client has notifications on.
    bool canNotify() const;
    void notify(const QByteArray &value);

    // The methods of org.bluez.GattCharacteristic1, for the call being handled.
    QByteArray readValue();
    void writeValue(const QByteArray &value, const QVariantMap &options);
    void startNotify();
    void stopNotify();

private:
    void addSession(const QString &client, const QDBusConnection &bus);
    void sessionsChanged();
    QString writeType(const QVariantMap &options) const;
    void sendAtConnectionEvents(const QByteArray &value, const QJsonObject &fields, bool request);
    void transmitCommand(const QByteArray &value, const QJsonObject &written);
    void transmitRequest(const QByteArray &value, const QJsonObject &written, int held);

    QStringList m_flags;
    ClientSet m_sessions;
};

// Notifying is left out of the object manager's lists for a characteristic
// that cannot notify, as bluetoothd does; Get and GetAll report it false.
class GattCharacteristic1 : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattCharacteristic1")
    Q_PROPERTY(QString UUID READ uuid)
    Q_PROPERTY(QDBusObjectPath Service READ service)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(QStringList Flags READ flags)
    Q_PROPERTY(bool Notifying READ notifying)
public:
    explicit GattCharacteristic1(GattCharacteristicObject *characteristic)
        : QDBusAbstractAdaptor(characteristic), m_characteristic(characteristic)
    {
    }

    QString uuid() const { return m_characteristic->value<QString>("UUID"); }
    QDBusObjectPath service() const { return m_characteristic->value<QDBusObjectPath>("Service"); }
    QByteArray value() const { return m_characteristic->value<QByteArray>("Value"); }
    QStringList flags() const { return m_characteristic->value<QStringList>("Flags"); }
    bool notifying() const { return m_characteristic->isNotifying(); }

public slots:
    QByteArray ReadValue(const QVariantMap &) { return m_characteristic->readValue(); }
    void WriteValue(const QByteArray &value, const QVariantMap &options)
    {
        m_characteristic->writeValue(value, options);
    }
    void StartNotify() { m_characteristic->startNotify(); }
    void StopNotify() { m_characteristic->stopNotify(); }

private:
    GattCharacteristicObject *m_characteristic;
};
