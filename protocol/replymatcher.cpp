#include "replymatcher.h"

#include <algorithm>

void ReplyMatcher::written(const Command &command, qint64 now, bool toStack)
{
    noteActivity(now);
    const quint64 write = ++m_writes;
    m_waiting.push_back({command, write, false, now});
    if (toStack)
        m_unreported.push_back(write);
}

void ReplyMatcher::acknowledged()
{
    if (!m_unreported.empty())
        m_unreported.pop_front();
}

std::optional<ReplyMatcher::Command> ReplyMatcher::writeFailed(qint64 now)
{
    if (m_unreported.empty())
        return std::nullopt;
    const quint64 failed = m_unreported.front();
    m_unreported.pop_front();
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [failed](const Waiting &w) { return w.write == failed; });
    if (found == m_waiting.end())
        return std::nullopt; // already answered
    const Command command = found->command;
    if (found == m_waiting.begin())
        popOldest(now);
    else
        m_waiting.erase(found);
    return command;
}

int ReplyMatcher::setsWaiting(int id) const
{
    return std::count_if(m_waiting.begin(), m_waiting.end(), [id](const Waiting &w) {
        return w.command.kind == Kind::Set && w.command.id == id;
    });
}

// A "set" is answered by a bare status, a "get" by a status and a value (a
// refusal by a status alone): a bare status 0 cannot answer a "get", and a
// status with a value cannot answer a "set".
bool ReplyMatcher::fits(Kind kind, const QByteArray &notification)
{
    const Message::Shape shape = Message::shapeOf(notification);
    if (kind == Kind::Set)
        return shape != Message::Shape::StatusAndValue;
    return shape != Message::Shape::BareStatus || Message::leadingNumber(notification) != 0;
}

ReplyMatcher::Verdict ReplyMatcher::take(const QByteArray &notification, qint64 now)
{
    noteActivity(now);
    Verdict verdict;
    if (m_waiting.empty()) {
        m_outOfStep = true;
        return verdict;
    }
    verdict.command = m_waiting.front().command;
    if (!fits(verdict.command.kind, notification)) {
        m_outOfStep = true;
        verdict.match = Match::DoesNotFit;
        return verdict;
    }
    verdict.match = Match::Taken;
    m_slowestMs = std::max(m_slowestMs, now - m_waiting.front().since);
    popOldest(now);
    m_taken.push_back(verdict.command.id);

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

// The link quiet for an answer window, nothing waiting and nothing out of
// step, settles what was taken before: an answer still on its way would be
// late by now. (An answer taken by the wrong command can leave the real one
// on its way while nothing seems to wait.)
void ReplyMatcher::noteActivity(qint64 now)
{
    if (m_waiting.empty() && !m_outOfStep && now - m_lastActivity >= answerWindowMs()) {
        m_taken.clear();
        m_outOfStepInARow = 0;
    }
    m_lastActivity = now;
}

int ReplyMatcher::answerWindowMs() const
{
    return int(std::clamp<qint64>(2 * m_slowestMs, minimumWindowMs, maximumWindowMs));
}

int ReplyMatcher::lossLimitMs() const
{
    return std::max(minimumLossMs, 2 * answerWindowMs());
}

int ReplyMatcher::quietMs() const
{
    return int(std::clamp<qint64>(m_slowestMs, minimumQuietMs, maximumWindowMs));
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

std::optional<std::vector<int>> ReplyMatcher::takeSuspects(qint64 now)
{
    if (!m_outOfStep || !m_waiting.empty() || now - m_lastActivity < quietMs())
        return std::nullopt;
    m_outOfStep = false;
    ++m_outOfStepInARow;
    // The next quiet moment, which tells whether the re-read stayed in
    // step, counts from here.
    m_lastActivity = now;
    std::vector<int> suspects;
    for (int id : m_taken) {
        if (std::find(suspects.cbegin(), suspects.cend(), id) == suspects.cend())
            suspects.push_back(id);
    }
    m_taken.clear();
    return suspects;
}

std::optional<qint64> ReplyMatcher::msUntilDue(qint64 now) const
{
    if (m_waiting.empty()) {
        if (!m_outOfStep)
            return std::nullopt;
        return std::max<qint64>(0, m_lastActivity + quietMs() - now);
    }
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
    *this = ReplyMatcher();
}
