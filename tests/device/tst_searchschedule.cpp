/*
 * Holds the waits between automatic searches, and the countdown shown during them, to tables of
 * expected numbers. SearchSchedule is driven by repeated next() calls with an optional restart(),
 * while countdownStep() is tested both in single calls and as a chain in which each result sets
 * the remaining time for the next. No timer runs: time is just the number passed in.
 */
#include "device/searchschedule.h"

#include <QTest>

// The waits between the searches the window makes by itself.
class SearchScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void waits_data()
    {
        QTest::addColumn<int>("restartAfter"); // calls before restart(), -1: never
        QTest::addColumn<QList<int>>("waits");
        QTest::newRow("backs off, then holds")
            << -1 << QList<int>{3000, 10000, 30000, 30000, 30000};
        QTest::newRow("restart from the steady pace")
            << 4 << QList<int>{3000, 10000, 30000, 30000, 3000, 10000};
        QTest::newRow("restart after the first") << 1 << QList<int>{3000, 3000, 10000};
    }

    void waits()
    {
        QFETCH(int, restartAfter);
        QFETCH(QList<int>, waits);
        SearchSchedule schedule;
        QList<int> seen;
        for (int i = 0; i < waits.size(); ++i) {
            // The restart comes before the call with the same index: with 4, four waits are taken
            // and the fifth is 3000 again instead of 30000.
            if (i == restartAfter)
                schedule.restart();
            seen.append(schedule.next());
        }
        QCOMPARE(seen, waits);
    }

    // What the banner shows while a wait runs down, and when it next wakes.
    void countdown_data()
    {
        QTest::addColumn<int>("remainingMs");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("nextInMs");
        QTest::newRow("steady pace, just started") << 30000 << 30000 << 30 << 5000;
        // 24001 ms rounds up to the 25 s step; the next wake-up is 4001 ms later, when exactly
        // 20000 ms remain and 20 is due.
        QTest::newRow("rounded up, never later than shown") << 24001 << 30000 << 25 << 4001;
        QTest::newRow("on a step") << 25000 << 30000 << 25 << 5000;
        QTest::newRow("last step holds to the search") << 4200 << 30000 << 5 << 0;
        QTest::newRow("short wait shows itself, not a step") << 3000 << 3000 << 3 << 0;
        QTest::newRow("short wait, part gone") << 1200 << 3000 << 3 << 0;
        QTest::newRow("second wait") << 10000 << 10000 << 10 << 5000;
        // Even with nothing left the number shown is 1, not 0.
        QTest::newRow("timer already due") << 0 << 10000 << 1 << 0;
    }

    void countdown()
    {
        QFETCH(int, remainingMs);
        QFETCH(int, waitMs);
        const CountdownStep step = countdownStep(remainingMs, waitMs);
        QTEST(step.seconds, "seconds");
        QTEST(step.nextInMs, "nextInMs");
    }

    // Counting a whole wait down by its own wake-ups: every shown number a
    // step of five (or the short wait itself), falling, and few of them.
    void countdownRunsDown_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("3 s") << 3000 << QList<int>{3};
        QTest::newRow("10 s") << 10000 << QList<int>{10, 5};
        QTest::newRow("30 s") << 30000 << QList<int>{30, 25, 20, 15, 10, 5};
    }

    void countdownRunsDown()
    {
        QFETCH(int, waitMs);
        QList<int> seen;
        int remainingMs = waitMs;
        // The limit ends the loop if nextInMs never reaches 0; the longest expected list has 6
        // numbers, so the comparison then fails.
        while (seen.size() < 20) {
            const CountdownStep step = countdownStep(remainingMs, waitMs);
            seen.append(step.seconds);
            // Zero means no further wake-up before the search. A 10 s wait gives 10 with 5000 ms
            // to the next step, then 5 with 0.
            if (step.nextInMs == 0)
                break;
            remainingMs -= step.nextInMs;
        }
        QTEST(seen, "shown");
    }
};

QTEST_GUILESS_MAIN(SearchScheduleTest)
#include "tst_searchschedule.moc"
