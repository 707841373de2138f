#pragma once

#include "protocol/message.h"

#include <QByteArray>

#include <deque>
#include <optional>

// Pairs the device's untagged answers with the commands they answer. The
// device handles commands strictly in the order it receives them and answers
// each once, so a notification belongs to the oldest command still waiting,
// whatever its kind. Times are milliseconds on any steady clock.
class ReplyMatcher
{
public:
    enum class Kind { Get, Set };

    struct Command
    {
        Kind kind = Kind::Get;
        int id = 0;
        int value = 0; // the value a "set" writes
    };

    struct Verdict
    {
        // Nothing was waiting, or the oldest write is not yet acknowledged,
        // so the device cannot have answered it.
        bool stray = true;
        Command command;
        // The answer, read by the rules of the command it answers.
        Message::Reply reply;
        // A "set" of the same setting was written after this "get": the
        // value read is older than what the user chose.
        bool superseded = false;
    };

    // Answers that have not come this long after their command became the
    // oldest one waiting are late; a "get" is asked again, a "set" reported.
    static constexpr int minimumWindowMs = 1000;
    // A late answer is forgotten (taken as lost) only after this long.
    static constexpr int minimumLossMs = 5000;
    static constexpr int maximumWindowMs = 10000;

    void written(const Command &command, qint64 now);
    // Writes are acknowledged in the order they were made.
    void acknowledged();
    Verdict take(const QByteArray &notification, qint64 now);

    bool idle() const { return m_waiting.empty(); }
    std::size_t waiting() const { return m_waiting.size(); }

    // Twice the slowest answer seen on this link, at least minimumWindowMs.
    int answerWindowMs() const;
    int lossLimitMs() const;

    // The oldest command once its answer is late, reported only once.
    std::optional<Command> takeLate(qint64 now);
    // Drops the oldest command when its answer is past the loss limit.
    std::optional<Command> dropLost(qint64 now);
    // Time until the next takeLate or dropLost has something to do.
    std::optional<qint64> msUntilDue(qint64 now) const;

    void clear();

private:
    struct Waiting
    {
        Command command;
        bool acknowledged = false;
        bool lateReported = false;
        qint64 since = 0; // when it became the oldest, or was written if later
    };

    void popOldest(qint64 now);

    std::deque<Waiting> m_waiting;
    qint64 m_slowestMs = 0;
};
