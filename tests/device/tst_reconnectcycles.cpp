#include "windowrig.h"

#include <QTest>

namespace {

constexpr int cycles = 20;
// One discovery run (2 s) and nine exchanges.
constexpr int loadMs = 10000;

} // namespace

// Many connect, load, link-loss and reconnect cycles in one process: every
// cycle must end like the first, and in the sanitizer build nothing the
// cycles create may be left behind when the process ends.
class ReconnectCyclesTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsAgainAfterEveryLinkLoss()
    {
        WindowRig rig;
        QVERIFY(rig.start(Scenario().vuno(WindowRig::vunoAddress).setting(27, 80)));
        const int firstSearches = rig.log().count("start search");
        for (int cycle = 0; cycle < cycles; ++cycle) {
            QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
            QCOMPARE(rig.device().property("confSpeedH").toInt(), 80);
            QVERIFY(DeviceProbe::controller(rig.device()));

            QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
            QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
            QCOMPARE(rig.device().property("confSpeedH").toInt(), 0);
            QVERIFY(!DeviceProbe::controller(rig.device()));
            rig.clickBanner();
        }
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.disconnectedCount(), cycles);
        QCOMPARE(rig.errors().count("Disconnected"), cycles);
        QCOMPARE(rig.log().count("start search"), firstSearches + cycles);
    }
};

QTEST_GUILESS_MAIN(ReconnectCyclesTest)
#include "tst_reconnectcycles.moc"
