// libFuzzer target for the reply path: notification bytes of any kind, and any
// interleaving of written commands, acknowledgements, failed writes, clock
// steps, notifications, timeout checks and give-ups, fed to the reply parsers
// and the matcher. A model of what the device was asked, kept here from the
// matcher's documented rules, says which command each notification must
// answer, when the exchange is out of step and which settings are then read
// again; any disagreement aborts.

#include "protocol/message.h"
#include "protocol/replymatcher.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "contract broken: %s\n", what);
        std::abort();
    }
}

// The input, read as a program; reading past its end yields zeros.
class Program
{
public:
    Program(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int32_t int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return static_cast<int32_t>(v);
    }
    std::string bytes(size_t n)
    {
        n = std::min(n, m_size - std::min(m_pos, m_size));
        std::string b(reinterpret_cast<const char *>(m_data + m_pos), n);
        m_pos += n;
        return b;
    }
    std::string rest() { return bytes(m_size); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A notification in a heap block of exactly its size with no NUL after it, so
// that reading even one byte past its end is an overflow ASan reports.
class Notification
{
public:
    explicit Notification(const std::string &bytes)
        : m_block(new char[bytes.size()]),
          m_view(QByteArray::fromRawData(m_block.get(), qsizetype(bytes.size())))
    {
        std::memcpy(m_block.get(), bytes.data(), bytes.size());
    }
    const QByteArray &bytes() const { return m_view; }

private:
    std::unique_ptr<char[]> m_block;
    QByteArray m_view;
};

// atoi as the C library reads it, saturated to int: the reference for the
// leading number of a reply.
int referenceNumber(const std::string &text)
{
    errno = 0;
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return int(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

std::string beforeNul(const QByteArray &b)
{
    const std::string text(b.constData(), size_t(b.size()));
    return text.substr(0, text.find('\0'));
}

bool sameReply(const Message::Reply &a, const Message::Reply &b)
{
    return a.kind == b.kind && a.status == b.status && a.value == b.value;
}

std::deque<std::string> tokensOf(const QByteArray &bytes)
{
    std::deque<std::string> tokens;
    const std::string text = beforeNul(bytes);
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(text.find(' ', i), text.size());
        if (end > i)
            tokens.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return tokens;
}

bool isNumber(const std::string &token)
{
    const size_t start = !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
    return token.size() > start &&
           token.find_first_not_of("0123456789", start) == std::string::npos;
}

void checkSetReply(const QByteArray &bytes, const Message::Reply &r)
{
    const std::deque<std::string> tokens = tokensOf(bytes);
    if (tokens.empty() || !std::all_of(tokens.begin(), tokens.end(), isNumber)) {
        check(r.kind == Message::Reply::Invalid,
              "a set reply with a token not a number is invalid");
        return;
    }
    const int status = referenceNumber(tokens[0]);
    check(r.status == status, "set reply status is the first token");
    check(r.kind == (status == 0 ? Message::Reply::Accepted : Message::Reply::Refused),
          "set reply accepted exactly on status 0");
}

void checkGetReply(const QByteArray &bytes, const Message::Reply &r)
{
    const std::deque<std::string> tokens = tokensOf(bytes);
    if (tokens.empty() || !isNumber(tokens[0])) {
        check(r.kind == Message::Reply::Invalid, "get reply without a numeric status is invalid");
        return;
    }
    const int status = referenceNumber(tokens[0]);
    check(r.status == status, "get reply status is the first token");
    if (status != 0)
        check(r.kind == Message::Reply::Refused, "non-zero get status is a refusal");
    else if (tokens.size() < 2 || !isNumber(tokens[1]))
        check(r.kind == Message::Reply::Invalid, "status 0 without a numeric value is invalid");
    else
        check(r.kind == Message::Reply::Value && r.value == referenceNumber(tokens[1]),
              "status 0 with a value yields the second token");
}

Message::Shape referenceShape(const QByteArray &bytes)
{
    const std::deque<std::string> tokens = tokensOf(bytes);
    if (tokens.size() == 1 && isNumber(tokens[0]))
        return Message::Shape::BareStatus;
    if (tokens.size() >= 2 && isNumber(tokens[0]) && isNumber(tokens[1]))
        return Message::Shape::StatusAndValue;
    return Message::Shape::Other;
}

// A "set" is answered by a bare status, a "get" by a status and a value or a
// refusal: a bare status 0 cannot answer a "get", a status with a value
// cannot answer a "set".
bool fitsForm(ReplyMatcher::Kind kind, const QByteArray &bytes)
{
    const Message::Shape shape = referenceShape(bytes);
    if (kind == ReplyMatcher::Kind::Set)
        return shape != Message::Shape::StatusAndValue;
    return shape != Message::Shape::BareStatus || referenceNumber(beforeNul(bytes)) != 0;
}

struct Asked
{
    ReplyMatcher::Command command;
    int write = 0; // its place among the writes made
    bool lateReported = false;
    qint64 since = 0; // when it became the oldest, or was written if later
};

bool sameCommand(const ReplyMatcher::Command &a, const ReplyMatcher::Command &b)
{
    return a.kind == b.kind && a.id == b.id && a.value == b.value;
}

// What the device was asked, in order, and the checks after each step.
class Model
{
public:
    // One operation, chosen by a byte modulo 9: 0 id = write "get"; 1 id,
    // 4-byte value = write "set"; 2 = acknowledge; 3 two bytes = advance the
    // clock that many ms; 4 length (mod 32), bytes = deliver a notification;
    // 5 = the timeout checks; 6 = give up on everything; 7 = the oldest
    // write not reported on fails; 8 id = a "get" that never reaches the stack.
    void step(Program &p)
    {
        switch (p.byte() % 9) {
        case 0:
            write(ReplyMatcher::Kind::Get, p.byte(), 0, true);
            break;
        case 1: {
            const int id = p.byte();
            write(ReplyMatcher::Kind::Set, id, p.int32(), true);
            break;
        }
        case 2:
            m_matcher.acknowledged();
            if (!m_unreported.empty())
                m_unreported.pop_front();
            break;
        case 3: {
            const int high = p.byte();
            m_now += high << 8 | p.byte();
            break;
        }
        case 4:
            deliver(Notification(p.bytes(p.byte() % 32)).bytes());
            break;
        case 5:
            expire();
            break;
        case 6:
            m_matcher.clear();
            m_asked.clear();
            m_unreported.clear();
            m_taken.clear();
            m_slowest = 0;
            m_lastActivity = 0;
            m_outOfStep = false;
            m_inARow = 0;
            break;
        case 7:
            writeFailed();
            break;
        case 8:
            write(ReplyMatcher::Kind::Get, p.byte(), 0, false);
            break;
        }
        checkState();
    }

private:
    // Whether the link has been quiet, nothing waiting, for `ms`.
    bool quietFor(qint64 ms) const { return m_asked.empty() && m_now - m_lastActivity >= ms; }

    void activity()
    {
        if (quietFor(m_matcher.answerWindowMs()) && !m_outOfStep) {
            m_taken.clear();
            m_inARow = 0;
        }
        m_lastActivity = m_now;
    }

    void write(ReplyMatcher::Kind kind, int id, int value, bool toStack)
    {
        activity();
        m_matcher.written({kind, id, value}, m_now, toStack);
        m_asked.push_back({{kind, id, value}, ++m_writes, false, m_now});
        if (toStack)
            m_unreported.push_back(m_writes);
    }

    void writeFailed()
    {
        m_matcher.writeFailed(m_now);
        if (m_unreported.empty())
            return;
        const int failed = m_unreported.front();
        m_unreported.pop_front();
        const auto found = std::find_if(m_asked.begin(), m_asked.end(),
                                        [&](const Asked &a) { return a.write == failed; });
        if (found == m_asked.end())
            return;
        if (found == m_asked.begin())
            popOldest();
        else
            m_asked.erase(found);
    }

    void deliver(const QByteArray &notification)
    {
        activity();
        const ReplyMatcher::Verdict v = m_matcher.take(notification, m_now);
        if (m_asked.empty()) {
            check(v.match == ReplyMatcher::Match::NothingWaits,
                  "nothing waits: the answer is no command's");
            m_outOfStep = true;
            return;
        }
        const Asked oldest = m_asked.front();
        if (!fitsForm(oldest.command.kind, notification)) {
            check(v.match == ReplyMatcher::Match::DoesNotFit,
                  "an answer of the wrong form is not taken");
            m_outOfStep = true;
            return;
        }
        check(v.match == ReplyMatcher::Match::Taken, "a command waits: the answer is its");
        check(sameCommand(v.command, oldest.command), "the answer goes to the oldest command");
        if (oldest.command.kind == ReplyMatcher::Kind::Get) {
            checkGetReply(notification, v.reply);
            const bool laterSet =
                std::any_of(m_asked.begin() + 1, m_asked.end(), [&](const Asked &a) {
                    return a.command.kind == ReplyMatcher::Kind::Set &&
                           a.command.id == oldest.command.id;
                });
            check(v.superseded == laterSet, "superseded exactly when a later set changes it");
        } else {
            checkSetReply(notification, v.reply);
            check(!v.superseded, "a set is never superseded");
        }
        m_slowest = std::max(m_slowest, m_now - oldest.since);
        m_taken.push_back(oldest.command.id);
        popOldest();
    }

    // The timeout checks as the program makes them: when due, late, lost,
    // and the settings to read again.
    void expire()
    {
        const std::optional<qint64> due = m_matcher.msUntilDue(m_now);
        check(due.has_value() == (!m_asked.empty() || m_outOfStep),
              "something is due exactly when commands wait or the answers are out of step");
        const std::optional<ReplyMatcher::Command> late = m_matcher.takeLate(m_now);
        if (late) {
            check(!m_asked.empty() && sameCommand(*late, m_asked.front().command),
                  "only the oldest command is late");
            check(!m_asked.front().lateReported, "a late command is reported once");
            check(m_now - m_asked.front().since >= m_matcher.answerWindowMs(),
                  "late only after the answer window");
            m_asked.front().lateReported = true;
        } else if (!m_asked.empty()) {
            check(m_asked.front().lateReported ||
                      m_now - m_asked.front().since < m_matcher.answerWindowMs(),
                  "a command past the answer window is reported late");
        }
        const std::optional<ReplyMatcher::Command> lost = m_matcher.dropLost(m_now);
        if (lost) {
            check(!m_asked.empty() && sameCommand(*lost, m_asked.front().command),
                  "only the oldest command is lost");
            check(m_now - m_asked.front().since >= m_matcher.lossLimitMs(),
                  "lost only after the loss limit");
            popOldest();
        } else if (!m_asked.empty()) {
            check(m_now - m_asked.front().since < m_matcher.lossLimitMs(),
                  "a command past the loss limit is dropped");
        }
        const std::optional<std::vector<int>> suspects = m_matcher.takeSuspects(m_now);
        if (m_outOfStep && quietFor(m_matcher.quietMs())) {
            check(suspects.has_value(), "out of step and quiet: the suspects are read again");
            std::vector<int> expected;
            for (int id : m_taken) {
                if (std::find(expected.begin(), expected.end(), id) == expected.end())
                    expected.push_back(id);
            }
            check(*suspects == expected,
                  "the suspects are the settings answered since the exchange was in step");
            m_outOfStep = false;
            m_taken.clear();
            ++m_inARow;
            m_lastActivity = m_now;
        } else {
            check(!suspects, "no suspects unless out of step and quiet");
        }
        if (due && *due > 0)
            check(!late && !lost && !suspects, "nothing happens before it is due");
        if (due && *due == 0)
            check(late || lost || suspects, "something happens when it is due");
    }

    void popOldest()
    {
        m_asked.pop_front();
        if (!m_asked.empty())
            m_asked.front().since = std::max(m_asked.front().since, m_now);
    }

    void checkState() const
    {
        check(m_matcher.waiting() == m_asked.size(),
              "waiting counts what was written and not settled");
        check(m_matcher.idle() == (m_matcher.waiting() == 0), "idle exactly when nothing waits");
        check(m_matcher.outOfStep() == m_outOfStep, "out of step exactly after a stray or misfit");
        check(m_matcher.outOfStepInARow() == m_inARow, "rounds out of step counted in a row");
        const int window = m_matcher.answerWindowMs();
        check(window >= ReplyMatcher::minimumWindowMs && window <= ReplyMatcher::maximumWindowMs,
              "answer window within its bounds");
        check(window >= std::min<qint64>(2 * m_slowest, ReplyMatcher::maximumWindowMs),
              "answer window at least twice the slowest answer");
        check(m_matcher.lossLimitMs() >= ReplyMatcher::minimumLossMs &&
                  m_matcher.lossLimitMs() >= 2 * window,
              "loss limit at least twice the window");
        check(m_matcher.quietMs() >= ReplyMatcher::minimumQuietMs &&
                  m_matcher.quietMs() >= std::min<qint64>(m_slowest, ReplyMatcher::maximumWindowMs),
              "quiet at least the slowest answer");
    }

    ReplyMatcher m_matcher;
    std::deque<Asked> m_asked;
    std::deque<int> m_unreported;
    std::vector<int> m_taken;
    int m_writes = 0;
    qint64 m_now = 0;
    qint64 m_slowest = 0;
    qint64 m_lastActivity = 0;
    bool m_outOfStep = false;
    int m_inARow = 0;
};

} // namespace

// The first byte chooses: the input as one notification read both ways, or
// the input as a program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Program p(data, size);
    if (p.byte() % 2 == 0) {
        const Notification held(p.rest());
        const QByteArray &notification = held.bytes();
        checkGetReply(notification, Message::parseGetReply(notification));
        checkSetReply(notification, Message::parseSetReply(notification));
        check(Message::leadingNumber(notification) == referenceNumber(beforeNul(notification)),
              "leading number reads like atoi");
        return 0;
    }
    Model model;
    while (!p.done())
        model.step(p);
    return 0;
}
