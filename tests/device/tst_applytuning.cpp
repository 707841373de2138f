/*
 * Applies a saved tuning to an emulated unit through the backend and checks that just the
 * differences are written, that one undo reverts them and that the tuning's name is remembered.
 * `startChanged` prepares both tests: it loads the unit, saves its values as "Anna" and then
 * changes two of them, so that tuning 0 and the unit disagree. The tests act on the backend
 * objects and then wait for the unit, because a write arrives later than the call that causes it.
 */
#include "device/namedtunings.h"
#include "device/pageundo.h"
#include "device/settingsmemory.h"
#include "windowrig.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int loadMs = 10000;
constexpr int answerMs = 3000;

// Horizontal speed 55, gestures off, worn on the right.
Scenario tunedVuno()
{
    return Scenario().vuno(WindowRig::vunoAddress).setting(27, 55).setting(33, 0).setting(35, 1);
}

// A misspelt property name would give an invalid QVariant and so false, which shows as a timeout,
// not a compile error.
bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

} // namespace

// A named tuning applied to the unit the window loaded, through the real
// backend against the emulated device.
class ApplyTuningTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    WindowRig rig;
    // `tunings` is built from the device, `memory` and `undo`, so it is declared after them and
    // destroyed first.
    std::unique_ptr<SettingsMemory> memory;
    std::unique_ptr<PageUndo> undo;
    std::unique_ptr<NamedTunings> tunings;

    std::optional<int> held(int id) { return rig.stack().setting(WindowRig::vunoAddress, id); }

    // Loaded, "Anna" saved from the loaded values, then two changes on the page.
    bool startChanged()
    {
        // Failure is returned, not raised with QVERIFY, which would leave just this helper and let
        // the test run on.
        if (!rig.start(tunedVuno()))
            return false;
        memory = std::make_unique<SettingsMemory>(rig.device(), config.path());
        undo = std::make_unique<PageUndo>(rig.device());
        if (!QTest::qWaitFor([this] { return loaded(rig); }, loadMs))
            return false;
        tunings = std::make_unique<NamedTunings>(
            NamedTunings::loadedUnit(rig.device(), *memory, *undo), config.path());
        if (!tunings->save(QStringLiteral("Anna")))
            return false;
        rig.device().setProperty("confSpeedH", 60);
        rig.device().setProperty("confGestures", true);
        return QTest::qWaitFor([this] { return held(27) == 60 && held(33) == 1; }, answerMs);
    }

private slots:
    // The differences first; then only they are written, and one undo
    // takes them all back.
    void appliedTuningIsUndoneAsOne()
    {
        QVERIFY(startChanged());
        QTRY_COMPARE_WITH_TIMEOUT(tunings->differences(0),
                                  QStringLiteral("Horizontal speed 60 → 55; gestures on → off"),
                                  answerMs);
        // `startChanged` has already sent sets of its own; `mid` skips them below.
        const int writesBefore = rig.stack().writes(WindowRig::vunoAddress).size();
        QVERIFY(tunings->apply(0));
        QTRY_COMPARE_WITH_TIMEOUT(held(27), 55, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(held(33), 0, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confSpeedH(), 55, answerMs);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).mid(writesBefore).filter("set "),
                 (QStringList{"set 27 55", "set 33 0"}));
        QTRY_COMPARE_WITH_TIMEOUT(tunings->differences(0), QString(), answerMs);
        QCOMPARE(undo->undoText(), QStringLiteral("Undo Anna"));

        undo->undo();
        QTRY_COMPARE_WITH_TIMEOUT(held(27), 60, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(held(33), 1, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confGestures(), true, answerMs);
        // With Anna undone, the last change made on the page is next in line.
        QCOMPARE(undo->undoText(), QStringLiteral("Undo gestures on"));

        undo->redo();
        QTRY_COMPARE_WITH_TIMEOUT(held(27), 55, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(held(33), 0, answerMs);
        QCOMPARE(undo->undoText(), QStringLiteral("Undo Anna"));
        QCOMPARE(rig.errorMsg(), QString());
    }

    // The unit's kept file names the tuning, also after the next load.
    void unitRemembersTheTuningApplied()
    {
        QVERIFY(startChanged());
        QCOMPARE(tunings->lastAppliedTo(WindowRig::vunoAddress), QString());
        QVERIFY(tunings->apply(0));
        QTRY_COMPARE_WITH_TIMEOUT(tunings->lastAppliedTo(WindowRig::vunoAddress),
                                  QStringLiteral("Anna"), answerMs);
        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        // Without this wait, the check after the click could pass on the old load.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded(rig), answerMs);
        rig.clickBanner();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        rig.device().setProperty("confSpeedH", 70);
        QTRY_COMPARE_WITH_TIMEOUT(held(27), 70, answerMs);
        // The name is right already, so a retrying check would pass at once and prove nothing
        // about that save.
        QTest::qWait(1000); // the memory's save after the change
        QCOMPARE(tunings->lastAppliedTo(WindowRig::vunoAddress), QStringLiteral("Anna"));
    }
};

QTEST_GUILESS_MAIN(ApplyTuningTest)
#include "tst_applytuning.moc"
