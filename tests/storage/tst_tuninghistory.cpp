#include "factorytuning.h"
#include "storage/tuninghistory.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A tuning with the horizontal speed `speed` and the tremor filter `tremor`,
// the rest at the emulated device's factory values, seen on day `day` of
// December 2026.
RememberedSettings tuning(int speed, int tremor, int day)
{
    RememberedSettings t = factoryTuning(speed, tremor);
    t.savedAt = QDateTime(QDate(2026, 12, day), QTime(9, 0), Qt::UTC);
    return t;
}

QList<int> speeds(const TuningHistory &history)
{
    QList<int> list;
    for (const RememberedSettings &t : history.tunings())
        list << t.values[Conf::SpeedH].value_or(-1);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(RememberedSettings)

// The history of a device's tunings, called directly.
class TuningHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheNewestDistinctTuningsToItsBound()
    {
        TuningHistory history;
        for (int day = 1; day <= TuningHistory::bound + 3; ++day)
            history.add(tuning(40 + day, 0, day));
        QCOMPARE(int(history.tunings().size()), TuningHistory::bound);
        QVERIFY(TuningHistory::bound >= 5);
        QCOMPARE(speeds(history).first(), 40 + TuningHistory::bound + 3);
        QCOMPARE(speeds(history).last(), 44); // the three oldest dropped
    }

    // The same values seen again are one tuning, dated when last seen; an
    // earlier sighting of them, added late, does not move them back.
    void sameValuesAreOneTuning()
    {
        TuningHistory history;
        history.add(tuning(60, 3, 1));
        history.add(tuning(50, 0, 2));
        history.add(tuning(60, 3, 5));
        QCOMPARE(speeds(history), (QList<int>{60, 50}));
        QCOMPARE(history.tunings().front().savedAt.date(), QDate(2026, 12, 5));
        history.add(tuning(60, 3, 3));
        QCOMPARE(speeds(history), (QList<int>{60, 50}));
        QCOMPARE(history.tunings().front().savedAt.date(), QDate(2026, 12, 5));
    }

    // Back from its file as it was; an entry keeps its good values when one
    // is out of range, as a kept-settings file does, and a file that is not
    // a history is an empty one.
    void fileRoundTrip()
    {
        QTemporaryDir folder;
        const QString path = TuningHistory::path(folder.path(), "F4:12:FA:6C:3B:01");
        QVERIFY(path.endsWith("devices/F412FA6C3B01.history.json"));
        TuningHistory history;
        history.add(tuning(60, 3, 1));
        history.add(tuning(70, 1, 2));
        QCOMPARE(history.write(path), QString());
        QCOMPARE(speeds(TuningHistory::read(path)), (QList<int>{70, 60}));

        QByteArray text = history.serialise();
        text.replace("\"confTremor\": 1", "\"confTremor\": 9"); // out of range
        const TuningHistory parsed = TuningHistory::parse(text);
        QCOMPARE(speeds(parsed), (QList<int>{70, 60}));
        QVERIFY(!parsed.tunings().front().values[Conf::Tremor].has_value());
        QCOMPARE(parsed.tunings().back().values[Conf::Tremor], std::optional<int>(3));
        QCOMPARE(speeds(TuningHistory::parse("{\"saved\": 1}")), QList<int>());
        QCOMPARE(speeds(TuningHistory::parse("not json")), QList<int>());
    }

    void summaryNamesTheFirstDifferenceAndCountsTheRest_data()
    {
        QTest::addColumn<RememberedSettings>("earlier");
        QTest::addColumn<QString>("summary");
        QTest::newRow("same") << tuning(50, 0, 1) << QString();
        QTest::newRow("one") << tuning(50, 3, 1) << "tremor filter 3, now 0";
        RememberedSettings many = tuning(60, 3, 1);
        many.values[Conf::Buzzer] = 0;
        many.values[Conf::Gestures] = 1;
        QTest::newRow("four") << many << "horizontal speed 60, now 50; 3 more";
        // A setting the device does not offer now is no difference.
        RememberedSettings side = tuning(50, 0, 1);
        side.values[Conf::VerticalDirection] = 1;
        QTest::newRow("side") << side << "usage side right, now left";
    }

    void summaryNamesTheFirstDifferenceAndCountsTheRest()
    {
        QFETCH(RememberedSettings, earlier);
        QFETCH(QString, summary);
        QCOMPARE(differenceSummary(earlier, tuning(50, 0, 2)), summary);
        RememberedSettings withoutSide = tuning(50, 0, 2);
        withoutSide.values[Conf::VerticalDirection].reset();
        if (QByteArray(QTest::currentDataTag()) == "side")
            QCOMPARE(differenceSummary(earlier, withoutSide), QString());
    }
};

QTEST_APPLESS_MAIN(TuningHistoryTest)
#include "tst_tuninghistory.moc"
