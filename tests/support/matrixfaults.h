#pragma once

#include "emulatedstack.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

// The faults of the fault matrices (tests/window/tst_faultmatrix.cpp,
// tests/console/tst_resetmatrix.cpp), and how the emulated world commits them.
namespace MatrixFaults {

enum class Fault {
    LinkDropped,
    PoweredOff,
    Removed,
    ConnectFails,
    WriteFails,
    NoAnswer,
    Garbage,
    // Garbled answers: a value the setting cannot hold, a value and a
    // status that are not numbers.
    OutOfRange,
    WordValue,
    LetterStatus,
    Late,
    AnswerBeforeAck,
    LateCopy,
    Unsolicited,
    SecondVuno
};

// In the order of the matrices' columns, with the names their cells carry.
const QList<std::pair<Fault, QString>> &all();

// Faults the device's firmware commits on the step's own command.
bool isCommandFault(Fault f);
// Faults the world inflicts through the control channel once a step is reached.
bool isWorldFault(Fault f);

// The steps both roads share, from the search to switching notifications on.
enum class Approach { Searching, Connecting, Resolving, Details, NotificationsOn };
// A matrix's own steps begin with these five, in this order; any later step
// counts as after them.
template <typename Step> Approach approachOf(Step step)
{
    return Approach(std::min(int(step), int(Approach::NotificationsOn)));
}

// Empty when the fault can happen at the step; otherwise "n/a".
QString notApplicable(Approach step, Fault f);

// Holds the approach step open long enough for a world fault to land in it.
void holdOpen(Scenario &s, Approach step);
// Waits until the approach step is open, as the emulator's log shows it.
bool reach(const EmulatedStack &stack, Approach step, int timeoutMs);
// Adds the fault where the device or its connection commits it: Connect
// failing once, or a fault on every write of `command` (the late copy only
// on the first), whose late answer comes `lateMs` late.
void addDeviceFault(Scenario &s, Fault f, const QString &command, int lateMs);
// Commits a world fault on `address`; a second "Vuno X" appears at `other`.
bool inflict(EmulatedStack &stack, Fault f, const QString &address, const QString &other);
// The second "Vuno X" as a device of the emulated world.
QJsonObject vunoDevice(const QString &address);

} // namespace MatrixFaults
