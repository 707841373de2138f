// libFuzzer target for the reply path: notification bytes of any kind, and any
// interleaving of written commands, acknowledgements, clock steps,
// notifications, timeout checks and give-ups, fed to the reply parsers and the
// matcher. A model of what the device was asked, kept here from the matcher's
// documented rules, says which command each notification must answer; any
// disagreement aborts.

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

void checkSetReply(const QByteArray &bytes, const Message::Reply &r)
{
    if (bytes.isEmpty()) {
        check(r.kind == Message::Reply::Invalid, "an empty set reply is invalid");
        return;
    }
    const int status = referenceNumber(beforeNul(bytes));
    check(r.status == status, "set reply status is the leading number");
    check(r.kind == (status == 0 ? Message::Reply::Accepted : Message::Reply::Refused),
          "set reply accepted exactly on status 0");
}

void checkGetReply(const QByteArray &bytes, const Message::Reply &r)
{
    std::deque<std::string> tokens;
    const std::string text = beforeNul(bytes);
    for (size_t i = 0; i < text.size();) {
        const size_t end = std::min(text.find(' ', i), text.size());
        if (end > i)
            tokens.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    if (tokens.empty()) {
        check(r.kind == Message::Reply::Invalid, "get reply without tokens is invalid");
        return;
    }
    const int status = referenceNumber(tokens[0]);
    check(r.status == status, "get reply status is the first token");
    if (status != 0)
        check(r.kind == Message::Reply::Refused, "non-zero get status is a refusal");
    else if (tokens.size() < 2)
        check(r.kind == Message::Reply::Invalid, "status 0 without a value is invalid");
    else
        check(r.kind == Message::Reply::Value && r.value == referenceNumber(tokens[1]),
              "status 0 with a value yields the second token");
}

struct Asked
{
    ReplyMatcher::Command command;
    bool acknowledged = false;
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
    // One operation, chosen by a byte modulo 7: 0 id = write "get"; 1 id,
    // 4-byte value = write "set"; 2 = acknowledge; 3 two bytes = advance the
    // clock that many ms; 4 length (mod 32), bytes = deliver a notification;
    // 5 = the timeout checks; 6 = give up on everything.
    void step(Program &p)
    {
        switch (p.byte() % 7) {
        case 0:
            write(ReplyMatcher::Kind::Get, p.byte(), 0);
            break;
        case 1: {
            const int id = p.byte();
            write(ReplyMatcher::Kind::Set, id, p.int32());
            break;
        }
        case 2:
            acknowledge();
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
            m_slowest = 0;
            break;
        }
        checkState();
    }

private:
    void write(ReplyMatcher::Kind kind, int id, int value)
    {
        m_matcher.written({kind, id, value}, m_now);
        m_asked.push_back({{kind, id, value}, false, false, m_now});
    }

    void acknowledge()
    {
        m_matcher.acknowledged();
        const auto first = std::find_if(m_asked.begin(), m_asked.end(),
                                        [](const Asked &a) { return !a.acknowledged; });
        if (first != m_asked.end())
            first->acknowledged = true;
    }

    void deliver(const QByteArray &notification)
    {
        const ReplyMatcher::Verdict v = m_matcher.take(notification, m_now);
        if (m_asked.empty() || !m_asked.front().acknowledged) {
            check(v.stray, "nothing acknowledged waits: the answer is stray");
            return;
        }
        check(!v.stray, "an acknowledged command waits: the answer is its");
        const Asked oldest = m_asked.front();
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
        popOldest();
    }

    // The timeout checks as the program makes them: when due, late, lost.
    void expire()
    {
        const std::optional<qint64> due = m_matcher.msUntilDue(m_now);
        check(due.has_value() != m_asked.empty(), "something is due exactly when commands wait");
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
        if (due && *due > 0)
            check(!late && !lost, "nothing happens before it is due");
        if (due && *due == 0)
            check(late || lost, "something happens when it is due");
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
        const int window = m_matcher.answerWindowMs();
        check(window >= ReplyMatcher::minimumWindowMs && window <= ReplyMatcher::maximumWindowMs,
              "answer window within its bounds");
        check(window >= std::min<qint64>(2 * m_slowest, ReplyMatcher::maximumWindowMs),
              "answer window at least twice the slowest answer");
        check(m_matcher.lossLimitMs() >= ReplyMatcher::minimumLossMs &&
                  m_matcher.lossLimitMs() >= 2 * window,
              "loss limit at least twice the window");
    }

    ReplyMatcher m_matcher;
    std::deque<Asked> m_asked;
    qint64 m_now = 0;
    qint64 m_slowest = 0;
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
