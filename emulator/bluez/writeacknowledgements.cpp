/*
 * Keeps write calls unanswered until a timer or the loss of the link settles them. A held call is
 * filed under an id, and whichever of release() and failAll() takes the entry out of the map
 * answers it, so no call is answered twice.
 */
#include "writeacknowledgements.h"

#include "bluez/deviceobject.h"

#include <QTimer>

namespace {
const QString lateEvent = QStringLiteral("write-acknowledged");
}

WriteAcknowledgements::WriteAcknowledgements(DeviceObject *device) : m_device(device) {}

void WriteAcknowledgements::hold(const HeldCall &call, const WriteResult &result,
                                 const QJsonObject &fields)
{
    const int id = m_nextId++;
    // With a delay of 0 or less no timer is started, and the entry stays until failAll().
    m_held.emplace(id, Held{call, fields, result.acknowledged});
    // Emulated latencies are lower bounds, so no timer may fire early.
    if (result.ackDelayMs > 0)
        QTimer::singleShot(result.ackDelayMs, Qt::PreciseTimer, this, [this, id] { release(id); });
}

void WriteAcknowledgements::release(int id)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return; // failed with its link
    // Copied because the erase destroys the entry; erased before the callback runs, so that the
    // callback finds this write no longer held.
    const Held held = found->second;
    m_held.erase(found);
    m_device->record(lateEvent, held.fields);
    held.call.reply();
    if (held.acknowledged)
        held.acknowledged();
}

void WriteAcknowledgements::failAll()
{
    // Without an ATT error code bluetoothd says only this.
    const BluezError error = BluezError::failed(QStringLiteral("Operation failed"));
    // The map is emptied before the first reply, so timers still running find no entry and do
    // nothing.
    for (const auto &[id, held] : std::exchange(m_held, {})) {
        m_device->record(lateEvent, held.fields, {{QStringLiteral("error"), error.name}});
        held.call.fail(error);
    }
}
