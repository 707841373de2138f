#pragma once

#include "bus/bluezerror.h"

#include <QList>
#include <QRegularExpression>
#include <optional>

// A misbehaviour of the firmware for commands whose text fully matches `pattern`.
struct CommandFault
{
    enum class Action {
        NoReply,    // the command is swallowed
        FixedReply, // `reply` is sent instead of the real answer
        Status,     // the real answer is replaced by status `status`
        WriteError, // the write itself fails with `writeError`
        DropLink,   // the device drops the link instead of answering
        HoldAck,    // the write is acknowledged only after `ackDelayMs` (-1: never)
        Twice,      // the real answer is notified twice
        // The answer leaves `afterMs` before the write is acknowledged, as
        // from firmware that answers inside its write handler.
        AnswerBeforeAck,
        LateCopy, // the real answer is notified again `afterMs` later
    };

    QRegularExpression pattern;
    Action action = Action::NoReply;
    QByteArray reply;
    int status = 0;
    BluezError writeError;
    int ackDelayMs = 0;
    int afterMs = 0; // of AnswerBeforeAck and LateCopy
    // Whatever the action, the device drops the link this long after the write.
    std::optional<int> dropLinkAfterMs;
    int times = -1; // how many matching commands it affects; -1 for all

    // The scenario's key for the action, as the event log shows it.
    QString actionName() const;
};

// The faults of one device; a matching fault is used up as it fires.
class CommandFaults
{
public:
    explicit CommandFaults(const QList<CommandFault> &faults = {}) : m_faults(faults) {}

    std::optional<CommandFault> take(const QByteArray &command);

private:
    QList<CommandFault> m_faults;
};
