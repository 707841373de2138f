#include "device/earliertunings.h"
#include "device/settingsmemory.h"
#include "factorytuning.h"
#include "windowrig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int loadMs = 10000;

// The emulated device's factory values, seen on 20 November 2026.
RememberedSettings factoryWith(int speed, int tremor)
{
    RememberedSettings s = factoryTuning(speed, tremor);
    s.savedAt = QDateTime(QDate(2026, 11, 20), QTime(8, 0), Qt::UTC);
    return s;
}

} // namespace

// Earlier tunings with the real Device and memory against the emulated
// device: what the restore offer held is never lost, and can be put back
// from the page later.
class EarlierTuningsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    WindowRig rig;
    std::unique_ptr<SettingsMemory> memory;
    std::unique_ptr<EarlierTunings> earlier;

    bool load()
    {
        const QString kept = RememberedFile::path(config.path(), WindowRig::vunoAddress);
        if (!QDir().mkpath(QFileInfo(kept).path()) ||
            !RememberedFile::write(kept, factoryWith(80, 3)).isEmpty())
            return false;
        if (!rig.start(Scenario().vuno(WindowRig::vunoAddress)))
            return false;
        memory = std::make_unique<SettingsMemory>(rig.device(), config.path());
        earlier = std::make_unique<EarlierTunings>(rig.device(), *memory, config.path());
        return QTest::qWaitFor([this] { return rig.device().isLoadDone(); }, loadMs);
    }

    int held(int id) { return rig.stack().setting(WindowRig::vunoAddress, id).value_or(-1); }

private slots:
    void declinedOfferIsRestoredLater()
    {
        QVERIFY(load());
        QVERIFY(memory->isOffered());
        QCOMPARE(earlier->offerSummary(), QStringLiteral("horizontal speed 80, now 50; 1 more"));
        memory->dismiss();
        QVERIFY(!memory->isOffered());
        // Declined, and still there: kept in its file too.
        const QStringList entries = earlier->entries();
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries[0].endsWith(": horizontal speed 80, now 50; 1 more"),
                 qPrintable(entries[0]));
        const TuningHistory kept =
            TuningHistory::read(TuningHistory::path(config.path(), WindowRig::vunoAddress));
        QCOMPARE(int(kept.tunings().size()), 2); // the offered one and the device's

        earlier->restore(0);
        QTRY_COMPARE_WITH_TIMEOUT(held(27), 80, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(held(29), 3, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confTremor(), 3, 3000);
        QCOMPARE(rig.device().confSpeedH(), 80);
        // Now the device holds it, the factory tuning is the earlier one.
        QTRY_VERIFY_WITH_TIMEOUT(
            earlier->entries().value(0).endsWith(": horizontal speed 50, now 80; 1 more"), 3000);
        QCOMPARE(rig.errorMsg(), QString());
    }

    // Nothing is written until the user asks.
    void nothingIsRestoredUnasked()
    {
        QVERIFY(load());
        memory->dismiss();
        QTest::qWait(500);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set "), QStringList());
        earlier->restore(5); // no such line
        QTest::qWait(300);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set "), QStringList());
    }
};

QTEST_GUILESS_MAIN(EarlierTuningsTest)
#include "tst_earliertunings.moc"
