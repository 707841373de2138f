#include "replymatcher.h"

#include <algorithm>

void ReplyMatcher::written(const Command &command, qint64 now)
{
    m_waiting.push_back({command, false, false, now});
}

void ReplyMatcher::acknowledged()
{
    for (Waiting &w : m_waiting) {
        if (!w.acknowledged) {
            w.acknowledged = true;
            return;
        }
    }
}

ReplyMatcher::Verdict ReplyMatcher::take(const QByteArray &notification, qint64 now)
{
    Verdict verdict;
    // An answer cannot overtake the acknowledgement of its own command: one
    // that does is a repeat of an answer already taken.
    if (m_waiting.empty() || !m_waiting.front().acknowledged)
        return verdict;
    verdict.command = m_waiting.front().command;
    m_slowestMs = std::max(m_slowestMs, now - m_waiting.front().since);
    popOldest(now);

    verdict.stray = false;
    verdict.reply = verdict.command.kind == Kind::Get ? Message::parseGetReply(notification)
                                                      : Message::parseSetReply(notification);
    if (verdict.command.kind == Kind::Get) {
        verdict.superseded =
            std::any_of(m_waiting.cbegin(), m_waiting.cend(), [&](const Waiting &w) {
                return w.command.kind == Kind::Set && w.command.id == verdict.command.id;
            });
    }
    return verdict;
}

int ReplyMatcher::answerWindowMs() const
{
    return int(std::clamp<qint64>(2 * m_slowestMs, minimumWindowMs, maximumWindowMs));
}

int ReplyMatcher::lossLimitMs() const
{
    return std::max(minimumLossMs, 2 * answerWindowMs());
}

std::optional<ReplyMatcher::Command> ReplyMatcher::takeLate(qint64 now)
{
    if (m_waiting.empty())
        return std::nullopt;
    Waiting &w = m_waiting.front();
    if (w.lateReported || now - w.since < answerWindowMs())
        return std::nullopt;
    w.lateReported = true;
    return w.command;
}

std::optional<ReplyMatcher::Command> ReplyMatcher::dropLost(qint64 now)
{
    if (m_waiting.empty() || now - m_waiting.front().since < lossLimitMs())
        return std::nullopt;
    const Command lost = m_waiting.front().command;
    popOldest(now);
    return lost;
}

std::optional<qint64> ReplyMatcher::msUntilDue(qint64 now) const
{
    if (m_waiting.empty())
        return std::nullopt;
    const Waiting &w = m_waiting.front();
    const qint64 due = w.since + (w.lateReported ? lossLimitMs() : answerWindowMs());
    return std::max<qint64>(0, due - now);
}

void ReplyMatcher::popOldest(qint64 now)
{
    m_waiting.pop_front();
    if (!m_waiting.empty())
        m_waiting.front().since = std::max(m_waiting.front().since, now);
}

void ReplyMatcher::clear()
{
    m_waiting.clear();
    m_slowestMs = 0;
}
