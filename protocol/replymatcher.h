#pragma once

#include "protocol/message.h"

#include <QByteArray>

#include <deque>
#include <optional>
#include <vector>

// Pairs the device's untagged answers with the commands they answer. The
// device handles commands strictly in the order it receives them and answers
// each once, so a notification belongs to the oldest command written and not
// yet answered, whatever its kind, and whether or not its write has been
// acknowledged yet: the stack may deliver an answer before the acknowledgement
// of the write that asked for it. Times are milliseconds on any steady clock.
//
// An answer that no command waits for, or whose form does not fit the oldest
// command, shows the exchange out of step with the device (a copy of an
// answer, say): the answers taken since it was last known to be in step may
// have gone to the wrong commands, and their settings are to be read again
// once the link is quiet.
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

    enum class Match {
        Taken,        // the answer of `command`
        NothingWaits, // no command waits for an answer
        DoesNotFit,   // not the form of an answer to the oldest command; left waiting
    };

    struct Verdict
    {
        Match match = Match::NothingWaits;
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
    // Once out of step, the settings are read again when nothing waits and
    // nothing was written or notified for this long, or for the slowest
    // answer seen if longer: a copy still on its way would have come by then.
    // The exchange is known to be in step again after an answer window of
    // such quiet with nothing out of step.
    static constexpr int minimumQuietMs = 500;

    // `toStack`: handed to the stack, which will report the write's outcome;
    // a command that never got that far is still waited for, and reported late.
    void written(const Command &command, qint64 now, bool toStack = true);
    // The stack reports each write's outcome in the order the writes were made.
    void acknowledged();
    // The oldest write not yet reported failed: the device never got the
    // command, so no answer is waited for. Returns that command, unless it
    // was answered already.
    std::optional<Command> writeFailed(qint64 now);
    Verdict take(const QByteArray &notification, qint64 now);

    bool idle() const { return m_waiting.empty(); }
    // How many "set"s of the setting `id` are waiting: the latest, not an
    // earlier one, decides what the setting will hold.
    int setsWaiting(int id) const;
    std::size_t waiting() const { return m_waiting.size(); }

    // Twice the slowest answer seen on this link, at least minimumWindowMs.
    int answerWindowMs() const;
    int lossLimitMs() const;
    int quietMs() const;

    // The oldest command once its answer is late, reported only once.
    std::optional<Command> takeLate(qint64 now);
    // Drops the oldest command when its answer is past the loss limit.
    std::optional<Command> dropLost(qint64 now);

    // An answer showed the exchange out of step, and it has not been quiet since.
    bool outOfStep() const { return m_outOfStep; }
    // An answer taken that cannot be its command's (a value the setting
    // cannot hold: a neighbour's, say) shows the exchange out of step too.
    void markOutOfStep() { m_outOfStep = true; }
    // Once the exchange was out of step and the link is quiet: the settings
    // whose answers were taken since it was last in step, each once, in the
    // order taken. From then on it counts as in step.
    std::optional<std::vector<int>> takeSuspects(qint64 now);
    // How many quiet moments in a row found the exchange out of step.
    int outOfStepInARow() const { return m_outOfStepInARow; }

    // Time until takeLate, dropLost or takeSuspects has something to do.
    std::optional<qint64> msUntilDue(qint64 now) const;

    void clear();

private:
    struct Waiting
    {
        Command command;
        quint64 write = 0; // its place among the writes made
        bool lateReported = false;
        qint64 since = 0; // when it became the oldest, or was written if later
    };

    static bool fits(Kind kind, const QByteArray &notification);
    void noteActivity(qint64 now);
    void popOldest(qint64 now);

    std::deque<Waiting> m_waiting;
    // Writes whose outcome the stack has not reported yet, oldest first.
    std::deque<quint64> m_unreported;
    quint64 m_writes = 0;
    qint64 m_slowestMs = 0;
    qint64 m_lastActivity = 0;
    bool m_outOfStep = false;
    int m_outOfStepInARow = 0;
    // Settings whose answers were taken since the exchange was last in step.
    std::vector<int> m_taken;
};
