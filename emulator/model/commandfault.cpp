/*
 * Picks the fault, if there is one, that applies to a command, and names its action for the log.
 * take walks the faults in their given order and the first match with uses left wins.
 */
#include "commandfault.h"

QString CommandFault::actionName() const
{
    switch (action) {
    case Action::NoReply:
        return QStringLiteral("noReply");
    case Action::FixedReply:
        return QStringLiteral("reply");
    case Action::Status:
        return QStringLiteral("status");
    case Action::WriteError:
        return QStringLiteral("writeError");
    case Action::DropLink:
        return QStringLiteral("dropLink");
    case Action::HoldAck:
        return QStringLiteral("ackDelayMs");
    case Action::Twice:
        return QStringLiteral("twice");
    case Action::AnswerBeforeAck:
        return QStringLiteral("answerBeforeAckMs");
    case Action::LateCopy:
        return QStringLiteral("copyAfterMs");
    }
    return {};
}

std::optional<CommandFault> CommandFaults::take(const QByteArray &command)
{
    const QString text = QString::fromLatin1(command);
    for (CommandFault &fault : m_faults) {
        if (fault.times == 0 || !fault.pattern.match(text).hasMatch())
            continue;
        // Only a positive count runs down: with times 2 the fault fires twice, reaches 0 and is
        // skipped from then on, while -1 stays as it is. The returned copy holds the count after
        // this use.
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}
