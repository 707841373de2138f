/*
 * Stores an object's property values and passes changes on to the object manager. Until a manager
 * is attached, values are stored without any announcement, so constructors can fill them in
 * freely.
 */
#include "busobject.h"

#include "bus/objectmanager.h"

BusObject::BusObject(const QString &path, const QString &interface, QObject *parent)
    : QObject(parent), m_path(path), m_interface(interface)
{
}

BusObject::~BusObject()
{
    if (m_manager)
        m_manager->remove(this);
}

void BusObject::setValue(const QString &name, const QVariant &value)
{
    store(name, value, false);
}

void BusObject::setValueAndFlush(const QString &name, const QVariant &value)
{
    store(name, value, true);
}

void BusObject::store(const QString &name, const QVariant &value, bool flush)
{
    // contains() tells a missing value from a stored invalid one. A flushed value skips the check,
    // so two equal notifications in a row are both announced.
    if (!flush && m_values.contains(name) && m_values.value(name) == value)
        return;
    m_values.insert(name, value);
    if (m_manager)
        m_manager->announce(this, name, value, flush);
}

HeldCall BusObject::holdReply() const
{
    // Keeps QtDBus from sending the slot's return value as the reply. The HeldCall must then be
    // answered, or the client waits until it times out. This works only while a D-Bus call is
    // being handled.
    setDelayedReply(true);
    return {message(), connection()};
}
