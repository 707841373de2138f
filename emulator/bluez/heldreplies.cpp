#include "heldreplies.h"

#include "bluez/deviceobject.h"

#include <QTimer>

HeldReplies::HeldReplies(DeviceObject *device) : m_device(device) {}

int HeldReplies::hold(const HeldCall &call, int delayMs, const Reply &reply)
{
    const int id = m_nextId++;
    m_held.emplace(id, std::make_pair(call, reply));
    // Emulated latencies are lower bounds, so no timer may fire early.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, id] { release(id); });
    return id;
}

void HeldReplies::release(int id)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return; // failed with its link
    const auto [call, reply] = found->second;
    m_held.erase(found);
    m_device->record(reply.lateEvent, reply.fields);
    call.reply(reply.arguments);
    if (reply.done)
        reply.done();
}

// The remote refused the call: its error is the answer, and the call is done with.
void HeldReplies::fail(int id, const BluezError &error)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return; // failed with its link
    const auto [call, reply] = found->second;
    m_held.erase(found);
    failCall(call, reply, error);
}

void HeldReplies::failAll()
{
    // Without an ATT error code bluetoothd says only this.
    const BluezError error = BluezError::failed(QStringLiteral("Operation failed"));
    for (const auto &[id, held] : std::exchange(m_held, {}))
        failCall(held.first, held.second, error);
}

void HeldReplies::failCall(const HeldCall &call, const Reply &reply, const BluezError &error)
{
    m_device->record(reply.lateEvent, reply.fields, {{QStringLiteral("error"), error.name}});
    call.fail(error);
}
