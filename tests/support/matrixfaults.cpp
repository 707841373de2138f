/*
 * Turns the faults of a test matrix into scenario entries or control calls, and tells which pairs
 * of step and fault make sense. Before the stack starts, holdOpen() and addDeviceFault() edit the
 * device added last to the scenario. Once it runs, reach() waits for the log line that opens a
 * step, and inflict() then commits a world fault. ConnectFails is neither a command fault nor a
 * world fault: it is planted in the scenario's connection.
 */
#include "matrixfaults.h"

#include <QJsonArray>

namespace MatrixFaults {

namespace {

const QString notifyUuid = QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e");

QJsonObject bluezFailed()
{
    return {{"name", "org.bluez.Error.Failed"}, {"message", "Operation failed"}};
}

// What the device answers instead of the real answer.
QString garbledAnswer(Fault f)
{
    // Each case spoils one part of a status and value pair: "0 9999" and "0 abc" spoil the value,
    // "x 55" the status. Garbage takes the default, a text that is no such pair at all.
    switch (f) {
    case Fault::OutOfRange:
        return QStringLiteral("0 9999");
    case Fault::WordValue:
        return QStringLiteral("0 abc");
    case Fault::LetterStatus:
        return QStringLiteral("x 55");
    default:
        return QStringLiteral("ok?");
    }
}

} // namespace

const QList<std::pair<Fault, QString>> &all()
{
    // Built on the first call and kept, so the returned reference stays valid. Nothing checks the
    // list against the enum: a new Fault has to be added here too.
    static const QList<std::pair<Fault, QString>> faults = {
        {Fault::LinkDropped, "link-dropped"},
        {Fault::PoweredOff, "powered-off"},
        {Fault::Removed, "device-removed"},
        {Fault::ConnectFails, "connect-fails"},
        {Fault::WriteFails, "write-fails"},
        {Fault::NoAnswer, "no-answer"},
        {Fault::Garbage, "garbage-answer"},
        {Fault::OutOfRange, "out-of-range-answer"},
        {Fault::WordValue, "word-value-answer"},
        {Fault::LetterStatus, "letter-status-answer"},
        {Fault::Late, "late-answer"},
        {Fault::AnswerBeforeAck, "answer-before-ack"},
        {Fault::LateCopy, "late-copy"},
        {Fault::Unsolicited, "unsolicited"},
        {Fault::SecondVuno, "second-vuno"}};
    return faults;
}

// isWorldFault() is defined as the rest, so a new Fault left out here counts as a world fault, and
// notApplicable() then accepts it from Resolving on.
bool isCommandFault(Fault f)
{
    return f == Fault::WriteFails || f == Fault::NoAnswer || f == Fault::Garbage ||
           f == Fault::OutOfRange || f == Fault::WordValue || f == Fault::LetterStatus ||
           f == Fault::Late || f == Fault::AnswerBeforeAck || f == Fault::LateCopy;
}

bool isWorldFault(Fault f)
{
    return !isCommandFault(f) && f != Fault::ConnectFails;
}

// Command faults are "n/a" at all five steps. ConnectFails applies at Connecting alone, and
// LinkDropped and Unsolicited start at Resolving, when there is a link to act on.
QString notApplicable(Approach step, Fault f)
{
    const QString na = QStringLiteral("n/a");
    switch (step) {
    case Approach::Searching:
        // No link and no command yet.
        return f == Fault::PoweredOff || f == Fault::Removed || f == Fault::SecondVuno ? QString()
                                                                                       : na;
    case Approach::Connecting:
        // The link is not up: nothing to drop or notify on.
        return f == Fault::PoweredOff || f == Fault::Removed || f == Fault::SecondVuno ||
                       f == Fault::ConnectFails
                   ? QString()
                   : na;
    case Approach::Resolving:
    case Approach::Details:
    case Approach::NotificationsOn:
        return isWorldFault(f) ? QString() : na;
    }
    return na;
}

// Has to run before the stack starts, because start() writes the scenario out as it is then. For
// Details, two reads held 1000 ms each use 2 of the 3 s.
void holdOpen(Scenario &s, Approach step)
{
    switch (step) {
    case Approach::Searching:
        s.appearAfter(1000);
        break;
    case Approach::Connecting:
        s.connection({{"latencyMs", 1500}});
        break;
    case Approach::Resolving:
        s.connection({{"resolveMs", 1500}});
        break;
    case Approach::Details:
        // Two reads (the notify characteristic and its 2902 descriptor) must
        // still fit in the 3 s the programs give the service's details.
        s.fault("holdReadMs", 1000);
        break;
    case Approach::NotificationsOn:
        s.fault("holdStartNotifyMs", 1000);
        break;
    }
}

// True means that the step has begun, not that it is still open: the log keeps old lines, so a
// step already passed matches too. The delays from holdOpen() give the caller time to act.
bool reach(const EmulatedStack &stack, Approach step, int timeoutMs)
{
    switch (step) {
    case Approach::Searching:
        return stack.waitForLog("discovery-start", {}, timeoutMs);
    case Approach::Connecting:
        return stack.waitForLog("connect", {}, timeoutMs);
    case Approach::Resolving:
        return stack.waitForLog("connected", {}, timeoutMs);
    case Approach::Details:
        return stack.waitForLog("read", {{"characteristic", notifyUuid}}, timeoutMs);
    case Approach::NotificationsOn:
        return stack.waitForLog("start-notify", {{"characteristic", notifyUuid}}, timeoutMs);
    }
    return false;
}

void addDeviceFault(Scenario &s, Fault f, const QString &command, int lateMs)
{
    switch (f) {
    case Fault::ConnectFails:
        // connection() merges field by field, so a latencyMs set by holdOpen() stays in place
        // beside these.
        s.connection({{"error", bluezFailed()}, {"failures", 1}});
        break;
    case Fault::WriteFails:
        s.commandFault(command, {{"writeError", bluezFailed()}});
        break;
    case Fault::NoAnswer:
        s.commandFault(command, {{"noReply", true}});
        break;
    case Fault::Garbage:
    case Fault::OutOfRange:
    case Fault::WordValue:
    case Fault::LetterStatus:
        s.commandFault(command, {{"reply", garbledAnswer(f)}});
        break;
    case Fault::Late:
        s.commandFault(command, {{"ackDelayMs", lateMs}});
        break;
    case Fault::AnswerBeforeAck:
        s.commandFault(command, {{"answerBeforeAckMs", 40}});
        break;
    case Fault::LateCopy:
        // Soon enough to land in the next command's answer, as a copy that
        // follows the next write's acknowledgement does.
        s.commandFault(command, {{"copyAfterMs", 5}, {"times", 1}});
        break;
    default:
        break;
    }
}

QJsonObject vunoDevice(const QString &address)
{
    // Takes the single device out of a throwaway scenario, so the second unit has the same fields
    // as one added with vuno().
    return Scenario().vuno(address).json().value("devices").toArray().first().toObject();
}

bool inflict(EmulatedStack &stack, Fault f, const QString &address, const QString &other)
{
    switch (f) {
    case Fault::LinkDropped:
        return stack.dropLink(address);
    case Fault::PoweredOff:
        return stack.setPowered(false);
    case Fault::Removed:
        return stack.removeDevice(address);
    case Fault::Unsolicited:
        // The text has the shape of a real answer, status 0 and value 9. Success means that the
        // emulator took the call, even if no client was notified.
        return stack.notify(address, "0 9").has_value();
    case Fault::SecondVuno:
        return stack.addDevice(vunoDevice(other));
    default:
        // The other faults are planted beforehand by addDeviceFault(), so there is nothing left to
        // do and they count as committed.
        return true;
    }
}

} // namespace MatrixFaults
