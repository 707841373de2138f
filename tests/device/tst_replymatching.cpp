#include "distinctvalues.h"
#include "windowrig.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Neighbours in the fetch order hold different values, so a value that lands
// one setting late shows.
Scenario distinctValuesUnit()
{
    Scenario scenario;
    return holdingDistinctValues(scenario, WindowRig::vunoAddress);
}

// Each setting as the device holds it (-1 for one it lacks) next to what the
// backend reports, where they differ.
QStringList disagreements(WindowRig &rig)
{
    QStringList out;
    for (const Conf::Row &row : Conf::table) {
        const int held = rig.stack().setting(WindowRig::vunoAddress, row.id).value_or(-1);
        const int shown = DeviceProbe::exchange(rig.device()).value(row.index);
        if (held != shown)
            out << QStringLiteral("%1: device %2, shown %3").arg(row.property).arg(held).arg(shown);
    }
    return out;
}

// The setting fetched last: a copy of its answer finds no command waiting.
int lastFetchedId()
{
    return Conf::table[Conf::fetchOrder.back()].id;
}

bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

const QString outOfStep =
    QStringLiteral("answers out of step with the device: settings read since will be read again");

} // namespace

Q_DECLARE_METATYPE(Scenario)

// Every answer reaches the command it answers, however late, lost, repeated
// or short it is. Each case runs in its own process (see CMakeLists.txt).
class ReplyMatchingTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchUnderFaults_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<int>("wearingSide");

        QTest::newRow("latency-30") << distinctValuesUnit().replyLatency(30) << 0;
        QTest::newRow("latency-900") << distinctValuesUnit().replyLatency(900) << 0;
        QTest::newRow("latency-1150") << distinctValuesUnit().replyLatency(1150) << 0;
        QTest::newRow("latency-1900") << distinctValuesUnit().replyLatency(1900) << 0;
        QTest::newRow("first-answer-late")
            << distinctValuesUnit().commandFault("get 31", {{"ackDelayMs", 1200}, {"times", 1}})
            << 0;
        QTest::newRow("answer-duplicated")
            << distinctValuesUnit().commandFault("get 28", {{"twice", true}, {"times", 1}}) << 0;
        QTest::newRow("late-copy-of-last-answer")
            << distinctValuesUnit().commandFault(QStringLiteral("get %1").arg(lastFetchedId()),
                                                 {{"copyAfterMs", 20}, {"times", 1}})
            << 0;
        QTest::newRow("answer-lost-once")
            << distinctValuesUnit().commandFault("get 29", {{"noReply", true}, {"times", 1}}) << 0;
        QTest::newRow("bare-refusal-35") << distinctValuesUnit().withoutSetting(35) << -1;
        QTest::newRow("two-field-refusal-35")
            << distinctValuesUnit().withoutSetting(35).refusedGet("statusAndId") << -1;
    }

    void fetchUnderFaults()
    {
        QFETCH(Scenario, scenario);
        QFETCH(int, wearingSide);
        WindowRig rig;
        QVERIFY(rig.start(scenario));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 40000);
        // Answers still on their way must not move anything either.
        QTest::qWait(2500);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.device().property("confVerticalDirection").toInt(), wearingSide);
        QCOMPARE(rig.device().property("confSpeedV").toInt(), 45);
        QCOMPARE(rig.errors(), QStringList());
    }

    // Firmware that answers from inside its write handler: every answer
    // arrives before the acknowledgement of the write that asked for it.
    void answerBeforeAcknowledgement_data()
    {
        QTest::addColumn<int>("earlyMs");
        QTest::newRow("5 ms") << 5;
        QTest::newRow("40 ms") << 40;
    }

    void answerBeforeAcknowledgement()
    {
        QFETCH(int, earlyMs);
        constexpr int latencyMs = 30;
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit().replyLatency(latencyMs).commandFault(
            ".*", {{"answerBeforeAckMs", earlyMs}})));
        QVERIFY(rig.stack().waitForLog("write", {{"text", "get 31"}}, 10000));
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 20000);
        // One exchange a setting with a device as slow, plus a second for a
        // loaded machine.
        const qint64 bound = Conf::Count * (latencyMs + earlyMs) + 1000;
        QVERIFY2(clock.elapsed() < bound, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.log().count("no command waits for this answer"), 0);
        QCOMPARE(rig.log().count(outOfStep), 0);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).size(), Conf::Count);
        QCOMPARE(rig.errors(), QStringList());

        // A change is settled as usual.
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QTest::qWait(1500);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.errors(), QStringList());
    }

    // A copy of one answer comes after the next command's write was
    // acknowledged and is taken as that command's answer: every later
    // setting gets its neighbour's value until the last answer finds no
    // command waiting. Then everything read since is read again.
    void lateCopyDuringFetch()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit().replyLatency(40).commandFault(
            "get 28", {{"copyAfterMs", 20}, {"times", 1}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 10000);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(disagreements(rig).isEmpty(), 2000);
        qInfo("right %lld ms after loading", clock.elapsed());
        QVERIFY(rig.log().count(outOfStep) > 0);
        QTest::qWait(1500);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"), QStringList());
        QCOMPARE(rig.errors(), QStringList());
    }

    // The copy of the first change's answer is taken as the second's; the
    // second change, refused, then shows on the page only until the
    // settings are read again.
    void lateCopyOfSetAnswer()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit()
                              .replyLatency(60)
                              .commandFault("set 27 60", {{"copyAfterMs", 60}})
                              .commandFault("set 28 .*", {{"ackDelayMs", 100}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 10000);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QVERIFY(rig.device().setProperty("confSpeedV", 200)); // out of range: refused
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().property("confSpeedV").toInt(), 45, 3000);
        QTest::qWait(1000);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"),
                 (QStringList{"set 27 60", "set 28 200"}));
    }

    // A device that copies one answer every time it is asked stays out of
    // step through every re-read: after three it is reported, not read forever.
    void deviceThatStaysOutOfStepIsReported()
    {
        WindowRig rig;
        QVERIFY(rig.start(
            distinctValuesUnit().replyLatency(40).commandFault("get 28", {{"copyAfterMs", 20}})));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("Received invalid message from device"), 15000);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).count("get 28"), 4);
        QTest::qWait(1500);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).count("get 28"), 4);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"), QStringList());
    }

    // A change made while the settings are read again is written and
    // settled as usual; the re-read does not bring back the older value,
    // whether the change comes before its "get" or while it waits.
    void changeDuringReread_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<int>("times");
        QTest::newRow("before its get")
            << QStringLiteral("reading %1 settings again").arg(Conf::Count) << 1;
        QTest::newRow("while its get waits") << "tx: get 27" << 2;
    }

    void changeDuringReread()
    {
        QFETCH(QString, cue);
        QFETCH(int, times);
        WindowRig rig;
        // Slow answers leave the change time to land while a "get" waits. The
        // copy of the fetch's last answer finds nothing waiting, so all are
        // read again. (A copy landing in the middle of the fetch would be
        // seen at once where its value is outside the next setting's range,
        // and fewer read again.)
        QVERIFY(rig.start(distinctValuesUnit().replyLatency(200).commandFault(
            QStringLiteral("get %1").arg(lastFetchedId()), {{"copyAfterMs", 20}, {"times", 1}})));
        QTRY_VERIFY_WITH_TIMEOUT(rig.log().count(cue) == times, 15000);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QList<int> shown;
        connect(&rig.device(), &Device::confSpeedHChanged, this,
                [&] { shown << rig.device().property("confSpeedH").toInt(); });
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.log().count(QStringLiteral("tx: get %1").arg(lastFetchedId())) == 2, 5000);
        QTest::qWait(700);
        QVERIFY2(!shown.contains(55), qPrintable(QDebug::toString(shown)));
        QCOMPARE(rig.log().count("got value 55"), 1); // the fetch's, before the change
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 60);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"),
                 QStringList{"set 27 60"});
        QCOMPARE(rig.errors(), QStringList());
    }

    // The page is hidden while loading, but a change can still be made then.
    void changeDuringFetch()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit().replyLatency(200)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.log().count("tx: get 29") == 1, 10000);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 15000);
        QTest::qWait(1500);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.errors(), QStringList());
    }

    void secondOfTwoQuickChangesRefused()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 10000);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QVERIFY(rig.device().setProperty("confSpeedV", 200)); // out of range: refused with 2
        QTest::qWait(1500);
        QCOMPARE(
            rig.errors(),
            QStringList{"The Vuno X did not take the new vertical speed setting; it stays at 45."});
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 28).value_or(-1), 45);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
    }

    // A failed load leaves its repeat count behind; the next link starts afresh.
    void retryBudgetStartsAfreshOnNextLink()
    {
        WindowRig rig;
        QVERIFY(rig.start(
            distinctValuesUnit().commandFault("get 31", {{"noReply", true}, {"times", 6}})));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Error getting Vuno configs"),
                                  12000);
        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        const qsizetype before = rig.errors().size();
        rig.clickBanner();
        // The sixth request goes unanswered too; the seventh is answered.
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 15000);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).count("get 31"), 7);
        QVERIFY(!rig.errors().mid(before).contains("Error getting Vuno configs"));
        QCOMPARE(disagreements(rig), QStringList());
    }

    // One drag writes every value it passes through: up to 100, back to 60.
    void sliderDrag()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValuesUnit().replyLatency(15)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 10000);
        QList<int> values;
        for (int v = 41; v <= 100; ++v)
            values << v;
        for (int v = 99; v >= 60; --v)
            values << v;
        for (int v : values) {
            QVERIFY(rig.device().setProperty("confDoubleClick", v));
            QTest::qWait(5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.log().count("rxRead: 0"), 100, 10000);
        QTest::qWait(1500);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set 30 ").size(), 100);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 30).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
        QCOMPARE(rig.errors(), QStringList());
    }
};

QTEST_GUILESS_MAIN(ReplyMatchingTest)
#include "tst_replymatching.moc"
