/*
 * Plays the device's side of a GATT link: written commands pass through fault injection to the
 * firmware, and replies leave as notifications. write picks a fault and settles the
 * acknowledgement, takeUp waits out the reply latency, and answer or actWithoutLink then runs the
 * command, depending on whether the link is still the same. m_linkGeneration, raised at each
 * linkDown, lets pending timers recognise a link that has gone. Settings and the reboot deadline
 * outlive a link, while subscriptions and the command count do not.
 */
#include "vunoperipheral.h"

#include "bluez/deviceobject.h"
#include "bluez/uuids.h"
#include "model/eventlog.h"
#include "vuno/vunogattlayout.h"

#include <QTimer>

namespace {
// What bluetoothd reports when the remote answers a read with ATT "Unlikely Error".
BluezError unlikelyAttError()
{
    return BluezError::failed(QStringLiteral("Operation failed with ATT error: 0x0e"));
}
} // namespace

// A deadline of 0 has already expired, so the device accepts connections from the start.
VunoPeripheral::VunoPeripheral(const VunoSetup &setup)
    : m_setup(setup), m_firmware(setup.settings, setup.defaults, setup.refusedGet),
      m_faults(setup.commandFaults), m_batteryLevel(setup.batteryLevel), m_rebootDone(0)
{
}

QList<GattServiceLayout> VunoPeripheral::gattLayout() const
{
    return vunoGattLayout(m_setup);
}

// A slow unit answers every read of its UART service late.
ReadResult VunoPeripheral::read(const GattAttribute &attribute)
{
    ReadResult result = readAtOnce(attribute);
    // The delay covers descriptors and failed reads of the service too, since only the service is
    // compared.
    if (attribute.service == uuids::uartService)
        result.holdMs = m_setup.holdReadMs;
    return result;
}

ReadResult VunoPeripheral::readAtOnce(const GattAttribute &attribute) const
{
    // Descriptors come first because such an attribute also names its characteristic; otherwise
    // reading the battery's configuration would return the battery level.
    if (attribute.descriptor == uuids::clientConfiguration) {
        if (m_setup.failCccdRead && attribute.characteristic == uuids::uartNotify)
            return {{}, unlikelyAttError()};
        // The value is 16 bits, low byte first, so "0100" is 1, notifications on.
        return {QByteArray::fromHex(m_subscriptions.contains(attribute.characteristic) ? "0100"
                                                                                       : "0000"),
                {}};
    }
    if (attribute.characteristic == uuids::uartNotify) {
        if (m_setup.failNotifyRead)
            return {{}, unlikelyAttError()};
        // This is the last notification that was delivered, and it is empty until there has been
        // one.
        return {m_lastNotification, {}};
    }
    if (attribute.characteristic == uuids::batteryLevel)
        return {m_batteryLevel, {}};
    if (attribute.characteristic == uuids::manufacturerName)
        return {"Vuno", {}};
    if (attribute.characteristic == uuids::firmwareRevision)
        return {m_setup.firmwareRevision, {}};
    return {{}, BluezError::notPermitted(QStringLiteral("Read not permitted"))};
}

WriteResult VunoPeripheral::write(const GattAttribute &attribute, const QByteArray &value)
{
    if (attribute.characteristic != uuids::uartWrite || !attribute.descriptor.isEmpty())
        return {BluezError::notPermitted(QStringLiteral("Write not permitted"))};
    // Taking a fault can use up one of its counts, so this happens once per write, and the copy
    // travels with the command from here on.
    const std::optional<CommandFault> fault = m_faults.take(value);
    // The drop is counted from the arrival of the write and is independent of the action, so even
    // a write refused below can cost the link.
    if (fault && fault->dropLinkAfterMs)
        dropLinkLater(*fault->dropLinkAfterMs);
    // The firmware never sees a command whose write fails.
    if (fault && fault->action == CommandFault::Action::WriteError)
        return {fault->writeError};
    if (fault && fault->action == CommandFault::Action::AnswerBeforeAck) {
        // Answered from inside the write handler: the notification leaves
        // first and the write response follows it.
        takeUp(value, fault);
        // With a latency of 30 and afterMs of 20, the answer is due at 30 ms and the
        // acknowledgement at 50. The callback is empty because the command has already been taken
        // up.
        return {std::nullopt, m_setup.replyLatencyMs + fault->afterMs, {}};
    }
    const bool held = fault && fault->action == CommandFault::Action::HoldAck;
    // The firmware sees a command only once it has acknowledged the write.
    return {std::nullopt, held ? fault->ackDelayMs : 0,
            [this, value, fault] { takeUp(value, fault); }};
}

void VunoPeripheral::takeUp(const QByteArray &command, const std::optional<CommandFault> &fault)
{
    // Remembers the link that carried the command, for comparison when the timer fires.
    const int generation = m_linkGeneration;
    QTimer::singleShot(m_setup.replyLatencyMs, Qt::PreciseTimer, this,
                       [this, command, fault, generation] {
                           if (generation == m_linkGeneration)
                               answer(command, fault);
                           else
                               actWithoutLink(command, fault);
                       });
}

// The device took the command when it acknowledged the write: a link that
// drops meanwhile loses the answer, not the command.
void VunoPeripheral::actWithoutLink(const QByteArray &command,
                                    const std::optional<CommandFault> &fault)
{
    recordCommand(command, fault, {{QStringLiteral("linkGone"), true}});
    // A DropLink fault swallows the command with or without a link: the firmware does not run it.
    if (fault && fault->action == CommandFault::Action::DropLink)
        return;
    bool reboot = false;
    // The reply is discarded, but the call is needed because it lets the firmware change its
    // settings.
    replyFor(command, fault, &reboot);
    if (reboot)
        m_rebootDone.setRemainingTime(m_setup.rebootMs);
}

void VunoPeripheral::recordCommand(const QByteArray &command,
                                   const std::optional<CommandFault> &fault,
                                   const QJsonObject &more)
{
    QJsonObject fields = EventLog::merged(EventLog::bytesFields(command), more);
    if (fault)
        fields.insert(QStringLiteral("fault"), fault->actionName());
    device()->record(QStringLiteral("command"), fields);
}

void VunoPeripheral::answer(const QByteArray &command, const std::optional<CommandFault> &fault)
{
    // Only commands that reach this point on their own link count towards dropAfterCommands.
    ++m_commandsThisLink;
    recordCommand(command, fault);
    if (fault && fault->action == CommandFault::Action::DropLink) {
        dropLink(QStringLiteral("fault"));
        return;
    }
    bool reboot = false;
    const QByteArray reply = replyFor(command, fault, &reboot);
    if (!(fault && fault->action == CommandFault::Action::NoReply))
        sendNotification(reply, QStringLiteral("reply"));
    if (fault && fault->action == CommandFault::Action::Twice)
        sendNotification(reply, QStringLiteral("reply"));
    if (fault && fault->action == CommandFault::Action::LateCopy)
        sendCopyLater(reply, fault->afterMs);
    // Both drops come after the reply has been sent, or the client would not get it. With
    // dropAfterCommands at 3, the third command is still answered and then the link goes; 0 turns
    // this off. A reboot drops the link itself, so the count is not looked at.
    if (reboot)
        this->reboot();
    else if (m_setup.dropAfterCommands > 0 && m_commandsThisLink == m_setup.dropAfterCommands)
        dropLink(QStringLiteral("fault"));
}

QByteArray VunoPeripheral::replyFor(const QByteArray &command,
                                    const std::optional<CommandFault> &fault, bool *reboot)
{
    // These three faults return before the firmware is asked, so a "set" changes nothing and
    // *reboot keeps the caller's value.
    if (fault && fault->action == CommandFault::Action::FixedReply)
        return fault->reply;
    if (fault && fault->action == CommandFault::Action::Status)
        return QByteArray::number(fault->status);
    if (fault && fault->action == CommandFault::Action::NoReply)
        return {};
    const VunoFirmware::Response response = m_firmware.handle(command);
    *reboot = response.reboot;
    return response.reply;
}

bool VunoPeripheral::sendNotification(const QByteArray &value, const QString &source)
{
    const bool delivered = device()->notify(uuids::uartNotify, value, source);
    // Only a delivered value is kept, so a later read does not show one the client was never sent.
    if (delivered)
        m_lastNotification = value;
    return delivered;
}

bool VunoPeripheral::changeBatteryLevel(const QByteArray &value)
{
    // The level is stored whether or not the notification is delivered, so a later read returns
    // it.
    m_batteryLevel = value;
    return device()->notify(uuids::batteryLevel, value, QStringLiteral("control"));
}

// A copy meant for a link that is already gone is not sent on the next one.
void VunoPeripheral::sendCopyLater(const QByteArray &reply, int ms)
{
    const int generation = m_linkGeneration;
    QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, reply, generation] {
        if (generation == m_linkGeneration)
            sendNotification(reply, QStringLiteral("reply"));
    });
}

// The acknowledged reset reboots the device: the link goes, and for a while
// it accepts no connection.
void VunoPeripheral::reboot()
{
    // The deadline is set before the link drops, so unavailableForMs already covers the reboot
    // when the drop is handled.
    m_rebootDone.setRemainingTime(m_setup.rebootMs);
    dropLink(QStringLiteral("reboot"));
}

void VunoPeripheral::dropLink(const QString &reason)
{
    device()->dropLink(reason);
}

// Emulated latencies are lower bounds, so no timer may fire early. A drop
// meant for a link that is already gone does not touch the next one.
void VunoPeripheral::dropLinkLater(int ms)
{
    const int generation = m_linkGeneration;
    QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, generation] {
        if (generation == m_linkGeneration)
            dropLink(QStringLiteral("fault"));
    });
}

void VunoPeripheral::subscriptionChanged(const GattAttribute &characteristic, bool enabled)
{
    if (enabled)
        m_subscriptions.insert(characteristic.characteristic);
    else
        m_subscriptions.remove(characteristic.characteristic);
}

void VunoPeripheral::linkUp()
{
    m_commandsThisLink = 0;
    if (m_setup.dropAfterMs > 0)
        dropLinkLater(m_setup.dropAfterMs);
}

// Without a bond the device forgets its subscriptions with the link.
void VunoPeripheral::linkDown()
{
    // Every timer that captured the old number now sees a mismatch, so late answers, copies and
    // drops leave the next link alone.
    ++m_linkGeneration;
    m_subscriptions.clear();
}

int VunoPeripheral::unavailableForMs() const
{
    // An expired deadline gives 0, which means a connection is possible now.
    return int(m_rebootDone.remainingTime());
}
