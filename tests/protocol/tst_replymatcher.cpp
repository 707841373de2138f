#include "protocol/replymatcher.h"

#include <QTest>

using Kind = ReplyMatcher::Kind;
using Message::Reply;
using Match = ReplyMatcher::Match;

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
        QCOMPARE(v.match, Match::Taken);
        QCOMPARE(v.reply.kind, Reply::Value);
        QCOMPARE(v.command.id, 29);
        QCOMPARE(v.reply.value, 2);
        v = m.take("0", 11);
        QCOMPARE(v.reply.kind, Reply::Accepted);
        QCOMPARE(v.command.id, 27);
        v = m.take("3", 12);
        QCOMPARE(v.reply.kind, Reply::Refused);
        QCOMPARE(v.command.kind, Kind::Get);
        QCOMPARE(v.reply.status, 3);
        QVERIFY(m.idle());
        QVERIFY(!m.outOfStep());
        QCOMPARE(m.take("0 1", 13).match, Match::NothingWaits);
        QVERIFY(m.outOfStep());
    }

    // The stack may deliver an answer before the acknowledgement of its
    // write; a write that failed is not waited for, whichever it was.
    void acknowledgementsDoNotOrderAnswers()
    {
        ReplyMatcher m;
        m.written({Kind::Get, 31, 0}, 0);
        m.written({Kind::Set, 27, 60}, 1);
        ReplyMatcher::Verdict v = m.take("0 1", 5);
        QCOMPARE(v.match, Match::Taken);
        QCOMPARE(v.command.id, 31);
        m.acknowledged(); // the write of "get 31"
        m.writeFailed(6); // the write of "set 27"
        QVERIFY(m.idle());
        QCOMPARE(m.take("0", 7).match, Match::NothingWaits);

        ReplyMatcher n;
        n.written({Kind::Get, 31, 0}, 0);
        n.written({Kind::Get, 27, 0}, 1);
        n.written({Kind::Get, 28, 0}, 2);
        n.acknowledged();
        n.writeFailed(3); // "get 27" never reached the device
        QCOMPARE(n.take("0 1", 4).command.id, 31);
        QCOMPARE(n.take("0 45", 5).command.id, 28);
        QVERIFY(n.idle());
        QVERIFY(!n.outOfStep());

        // The failed write's command was answered already: nothing else goes.
        ReplyMatcher o;
        o.written({Kind::Get, 31, 0}, 0);
        o.take("0 1", 1);
        o.writeFailed(2);
        QVERIFY(o.idle());
        o.written({Kind::Get, 31, 0}, 3);
        o.take("0 1", 4);
        o.written({Kind::Get, 27, 0}, 5);
        o.writeFailed(6);
        QCOMPARE(o.waiting(), std::size_t(1));
    }

    // Only the oldest command's form is checked; an answer that does not fit
    // it is left to no command.
    void formMustFit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("fits");
        QTest::newRow("get, status and value") << int(Kind::Get) << QByteArray("0 45") << true;
        QTest::newRow("get, bare refusal") << int(Kind::Get) << QByteArray("3") << true;
        QTest::newRow("get, refusal with id") << int(Kind::Get) << QByteArray("3 35") << true;
        QTest::newRow("get, bare status 0") << int(Kind::Get) << QByteArray("0") << false;
        QTest::newRow("get, blanks around 0") << int(Kind::Get) << QByteArray(" 0 ") << false;
        QTest::newRow("get, garbage") << int(Kind::Get) << QByteArray("ok?") << true;
        QTest::newRow("get, empty") << int(Kind::Get) << QByteArray() << true;
        QTest::newRow("set, bare status") << int(Kind::Set) << QByteArray("0") << true;
        QTest::newRow("set, bare refusal") << int(Kind::Set) << QByteArray("2") << true;
        QTest::newRow("set, status and value") << int(Kind::Set) << QByteArray("0 45") << false;
        QTest::newRow("set, status and word") << int(Kind::Set) << QByteArray("0 ok") << true;
        QTest::newRow("set, value after NUL") << int(Kind::Set) << QByteArray("0\0 45", 5) << true;
    }

    void formMustFit()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, answer);
        QFETCH(bool, fits);
        ReplyMatcher m;
        m.written({Kind(kind), 28, 1}, 0);
        const ReplyMatcher::Verdict v = m.take(answer, 1);
        QCOMPARE(v.match, fits ? Match::Taken : Match::DoesNotFit);
        QCOMPARE(m.outOfStep(), !fits);
        QCOMPARE(m.idle(), fits);
    }

    // A copy of one answer lands in the next "get" and shifts the rest; it
    // shows only when the last answer finds nothing waiting. Every setting
    // answered since the last quiet moment is then suspect, once the link
    // has been quiet again.
    void suspectsAfterQuiet()
    {
        ReplyMatcher m;
        m.written({Kind::Get, 31, 0}, 0);
        m.take("0 1", 10);
        // Quiet for an answer window: what came before is settled.
        const qint64 t = 10 + ReplyMatcher::minimumWindowMs;
        m.written({Kind::Get, 27, 0}, t);
        m.take("0 55", t + 10);
        m.written({Kind::Get, 28, 0}, t + 11);
        m.take("0 55", t + 12); // the copy
        m.written({Kind::Set, 27, 60}, t + 13);
        m.take("0 45", t + 20); // the answer to "get 28" does not fit the "set"
        QVERIFY(m.outOfStep());
        m.take("0", t + 21);
        m.written({Kind::Get, 28, 0}, t + 22);
        QVERIFY(!m.takeSuspects(t + 5000)); // an answer is due
        m.take("0 45", t + 30);
        QVERIFY(m.idle());

        QCOMPARE(m.msUntilDue(t + 30), qint64(ReplyMatcher::minimumQuietMs));
        QVERIFY(!m.takeSuspects(t + 30 + ReplyMatcher::minimumQuietMs - 1));
        const auto suspects = m.takeSuspects(t + 30 + ReplyMatcher::minimumQuietMs);
        QVERIFY(suspects);
        QCOMPARE(*suspects, (std::vector<int>{27, 28}));
        QVERIFY(!m.outOfStep());
        QCOMPARE(m.outOfStepInARow(), 1);
        QVERIFY(!m.msUntilDue(t + 30 + ReplyMatcher::minimumQuietMs));
    }

    // An unsolicited answer taken by the "get" waiting leaves the real answer
    // on its way; it comes later than the quiet that starts a re-read, but
    // within an answer window, and finds what was taken still suspect.
    void suspectsSurviveAShortQuiet()
    {
        ReplyMatcher m;
        m.written({Kind::Get, 34, 0}, 2000);
        m.take("0 3", 2010);
        m.written({Kind::Get, 35, 0}, 2011);
        m.take("0 9", 2012); // nobody asked for it
        QCOMPARE(m.take("0 1", 2012 + 600).match, Match::NothingWaits);
        const auto suspects = m.takeSuspects(2612 + ReplyMatcher::minimumQuietMs);
        QVERIFY(suspects);
        QCOMPARE(*suspects, (std::vector<int>{34, 35}));
    }

    // Rounds out of step are counted until a quiet moment finds the
    // exchange in step; a stray answer after a quiet moment suspects nothing
    // taken before it.
    void roundsOutOfStepInARow()
    {
        ReplyMatcher m;
        qint64 t = 0;
        const auto round = [&](bool withCopy) {
            m.written({Kind::Get, 29, 0}, t);
            m.take("0 2", t + 1);
            if (withCopy)
                m.take("0 2", t + 2);
            t += 2 + ReplyMatcher::minimumQuietMs;
            return m.takeSuspects(t);
        };
        QCOMPARE(round(true).value_or(std::vector<int>{}), std::vector<int>{29});
        QCOMPARE(round(true).value_or(std::vector<int>{}), std::vector<int>{29});
        QCOMPARE(m.outOfStepInARow(), 2);
        QVERIFY(!round(false));
        t += ReplyMatcher::minimumWindowMs;
        QCOMPARE(m.take("0 2", t).match, Match::NothingWaits);
        QCOMPARE(m.outOfStepInARow(), 0);
        const auto none = m.takeSuspects(t + ReplyMatcher::minimumQuietMs);
        QVERIFY(none);
        QVERIFY(none->empty());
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

    // A slow device lengthens the quiet moment: a copy of its answers may come later.
    void quietFollowsTheSlowestAnswer()
    {
        ReplyMatcher m;
        QCOMPARE(m.quietMs(), ReplyMatcher::minimumQuietMs);
        m.written({Kind::Get, 31, 0}, 0);
        m.take("0 1", 900);
        m.take("0 1", 901);
        QCOMPARE(m.quietMs(), 900);
        QVERIFY(!m.takeSuspects(901 + 899));
        QVERIFY(m.takeSuspects(901 + 900));
    }
};

QTEST_APPLESS_MAIN(ReplyMatcherTest)
#include "tst_replymatcher.moc"
