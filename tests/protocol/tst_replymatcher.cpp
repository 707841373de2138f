#include "protocol/replymatcher.h"

#include <QTest>

using Kind = ReplyMatcher::Kind;
using Message::Reply;

namespace {

void writeAcknowledged(ReplyMatcher &m, Kind kind, int id, int value, qint64 now)
{
    m.written({kind, id, value}, now);
    m.acknowledged();
}

} // namespace

// Matching the device's untagged answers to the commands written, without a link.
class ReplyMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // "get" and "set" alike, in the order written; the answer is read by the
    // rules of the command it answers.
    void answersGoToTheOldestCommand()
    {
        ReplyMatcher m;
        writeAcknowledged(m, Kind::Get, 29, 0, 0);
        writeAcknowledged(m, Kind::Set, 27, 60, 1);
        writeAcknowledged(m, Kind::Get, 29, 0, 2);

        ReplyMatcher::Verdict v = m.take("0 2", 10);
        QCOMPARE(v.reply.kind, Reply::Value);
        QCOMPARE(v.command.id, 29);
        QCOMPARE(v.reply.value, 2);
        v = m.take("0 2", 11); // a "set" takes only the leading status
        QCOMPARE(v.reply.kind, Reply::Accepted);
        QCOMPARE(v.command.id, 27);
        v = m.take("3", 12);
        QCOMPARE(v.reply.kind, Reply::Refused);
        QCOMPARE(v.command.kind, Kind::Get);
        QCOMPARE(v.reply.status, 3);
        QVERIFY(m.idle());
        QVERIFY(m.take("0 1", 13).stray);
    }

    // The device sees a command only once its write is acknowledged, so a
    // notification before that repeats an earlier answer.
    void answerBeforeAcknowledgementIsStray()
    {
        ReplyMatcher m;
        m.written({Kind::Get, 31, 0}, 0);
        QVERIFY(m.take("0 1", 5).stray);
        QCOMPARE(m.waiting(), std::size_t(1));
        m.acknowledged();
        QCOMPARE(m.take("0 1", 6).command.id, 31);
    }

    void readSupersededByLaterChange()
    {
        ReplyMatcher m;
        writeAcknowledged(m, Kind::Get, 28, 0, 0);
        writeAcknowledged(m, Kind::Set, 28, 70, 1);
        QVERIFY(m.take("0 45", 10).superseded);
        writeAcknowledged(m, Kind::Get, 28, 0, 20); // a read after the change is current
        QCOMPARE(m.take("0", 30).reply.kind, Reply::Accepted);
        QVERIFY(!m.take("0 70", 31).superseded);
    }

    // Late after the answer window, given up after the loss limit, each
    // counted from when the command became the oldest one waiting.
    void lateThenLost()
    {
        ReplyMatcher m;
        writeAcknowledged(m, Kind::Set, 27, 60, 0);
        writeAcknowledged(m, Kind::Set, 28, 61, 500);
        QCOMPARE(m.msUntilDue(0), qint64(1000));
        QVERIFY(!m.takeLate(999));
        QCOMPARE(m.takeLate(1000)->id, 27);
        QVERIFY(!m.takeLate(1001)); // reported once
        QCOMPARE(m.msUntilDue(1000), qint64(ReplyMatcher::minimumLossMs - 1000));
        QVERIFY(!m.dropLost(ReplyMatcher::minimumLossMs - 1));
        QCOMPARE(m.dropLost(ReplyMatcher::minimumLossMs)->id, 27);
        // The next one's window starts now, not at its write.
        QVERIFY(!m.takeLate(ReplyMatcher::minimumLossMs + 999));
        QCOMPARE(m.takeLate(ReplyMatcher::minimumLossMs + 1000)->id, 28);
    }

    // A slow device widens the window: its answers are not taken as lost.
    void windowFollowsTheSlowestAnswer()
    {
        ReplyMatcher m;
        QCOMPARE(m.answerWindowMs(), ReplyMatcher::minimumWindowMs);
        writeAcknowledged(m, Kind::Get, 31, 0, 0);
        writeAcknowledged(m, Kind::Get, 31, 0, 1000);
        m.take("0 1", 1900);
        QCOMPARE(m.answerWindowMs(), 3800);
        QVERIFY(!m.takeLate(1900 + 3799));
        QCOMPARE(m.lossLimitMs(), 7600);
        writeAcknowledged(m, Kind::Get, 27, 0, 100000);
        m.take("0 1", 100000 + 60000);
        QCOMPARE(m.answerWindowMs(), ReplyMatcher::maximumWindowMs);
        m.clear();
        QCOMPARE(m.answerWindowMs(), ReplyMatcher::minimumWindowMs);
        QVERIFY(m.idle());
    }
};

QTEST_APPLESS_MAIN(ReplyMatcherTest)
#include "tst_replymatcher.moc"
