#include "windowrig.h"

#include <QTest>

namespace {

// Neighbours in the fetch order hold different values, so a value that lands
// one setting late shows.
Scenario distinctValues()
{
    return Scenario()
        .vuno(WindowRig::vunoAddress)
        .setting(31, 1)
        .setting(27, 55)
        .setting(28, 45)
        .setting(29, 2)
        .setting(30, 40)
        .setting(32, 1)
        .setting(33, 0)
        .setting(34, 3)
        .setting(35, 0);
}

const QList<std::pair<int, const char *>> &properties()
{
    static const QList<std::pair<int, const char *>> list = {
        {27, "confSpeedH"},      {28, "confSpeedV"},    {29, "confTremor"},
        {30, "confDoubleClick"}, {31, "confBuzzer"},    {32, "confDoubleClickEnabled"},
        {33, "confGestures"},    {34, "confPowerSave"}, {35, "confVerticalDirection"}};
    return list;
}

// Each setting as the device holds it (-1 for one it lacks) next to what the
// backend reports, where they differ.
QStringList disagreements(WindowRig &rig)
{
    QStringList out;
    for (const auto &[id, name] : properties()) {
        const int held = rig.stack().setting(WindowRig::vunoAddress, id).value_or(-1);
        const int shown = rig.device().property(name).toInt();
        if (held != shown)
            out << QStringLiteral("%1: device %2, shown %3").arg(name).arg(held).arg(shown);
    }
    return out;
}

bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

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

        QTest::newRow("latency-30") << distinctValues().replyLatency(30) << 0;
        QTest::newRow("latency-900") << distinctValues().replyLatency(900) << 0;
        QTest::newRow("latency-1150") << distinctValues().replyLatency(1150) << 0;
        QTest::newRow("latency-1900") << distinctValues().replyLatency(1900) << 0;
        QTest::newRow("first-answer-late")
            << distinctValues().commandFault("get 31", {{"ackDelayMs", 1200}, {"times", 1}}) << 0;
        QTest::newRow("answer-duplicated")
            << distinctValues().commandFault("get 28", {{"twice", true}, {"times", 1}}) << 0;
        QTest::newRow("answer-lost-once")
            << distinctValues().commandFault("get 29", {{"noReply", true}, {"times", 1}}) << 0;
        QTest::newRow("bare-refusal-35") << distinctValues().withoutSetting(35) << -1;
        QTest::newRow("two-field-refusal-35")
            << distinctValues().withoutSetting(35).refusedGet("statusAndId") << -1;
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

    // The page is hidden while loading, but a change can still be made then.
    void changeDuringFetch()
    {
        WindowRig rig;
        QVERIFY(rig.start(distinctValues().replyLatency(200)));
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
        QVERIFY(rig.start(distinctValues()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 10000);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QVERIFY(rig.device().setProperty("confSpeedV", 200)); // out of range: refused with 2
        QTest::qWait(1500);
        QCOMPARE(rig.errors(), QStringList{"Received error code from vuno 2"});
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 28).value_or(-1), 45);
        QCOMPARE(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60);
        QCOMPARE(disagreements(rig), QStringList());
    }

    // A failed load leaves its repeat count behind; the next link starts afresh.
    void retryBudgetStartsAfreshOnNextLink()
    {
        WindowRig rig;
        QVERIFY(
            rig.start(distinctValues().commandFault("get 31", {{"noReply", true}, {"times", 6}})));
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
        QVERIFY(rig.start(distinctValues().replyLatency(15)));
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
