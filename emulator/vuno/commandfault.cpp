/*
 * Returns the first fault that matches the command and has uses left, lowering a positive count; a
 * negative count never runs out.
 */
#include "commandfault.h"

std::optional<CommandFault> CommandFaults::take(const QByteArray &command)
{
    const QString text = QString::fromLatin1(command);
    for (CommandFault &fault : m_faults) {
        if (fault.times == 0 || !fault.pattern.match(text).hasMatch())
            continue;
        if (fault.times > 0)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}
