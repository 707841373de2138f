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
            if (i == restartAfter)
                schedule.restart();
            seen.append(schedule.next());
        }
        QCOMPARE(seen, waits);
    }
};

QTEST_GUILESS_MAIN(SearchScheduleTest)
#include "tst_searchschedule.moc"
