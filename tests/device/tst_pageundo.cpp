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

bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

// A loaded unit with its memory, undo and named tunings: "Anna" saved from
// the loaded values, then two changes made on the page.
struct TunedPage
{
    QTemporaryDir config;
    WindowRig rig;
    std::unique_ptr<SettingsMemory> memory;
    std::unique_ptr<PageUndo> undo;
    std::unique_ptr<NamedTunings> tunings;

    std::optional<int> held(int id) { return rig.stack().setting(WindowRig::vunoAddress, id); }

    bool start()
    {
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
};

} // namespace

// Undo and redo of the page's changes, through the real backend against the
// emulated device: every undo is a write the device answers.
class PageUndoTest : public QObject
{
    Q_OBJECT

private:
    std::optional<int> held(WindowRig &rig, int id)
    {
        return rig.stack().setting(WindowRig::vunoAddress, id);
    }

private slots:
    // A slider, a switch and the side switch, undone one level at a time
    // back to the loaded values, each shown and held again; then redone.
    void undoesEachChangeInTurn()
    {
        WindowRig rig;
        QVERIFY(rig.start(tunedVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        PageUndo undo(rig.device());
        QVERIFY(!undo.canUndo());

        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QVERIFY(rig.device().setProperty("confGestures", true));
        QVERIFY(rig.device().setProperty("confVerticalDirection", 0));
        QTRY_COMPARE_WITH_TIMEOUT(held(rig, 35), 0, answerMs);

        const struct
        {
            const char *text;
            const char *property;
            int id;
            int loadedValue;
        } levels[] = {{"Undo usage side left", "confVerticalDirection", 35, 1},
                      {"Undo gestures on", "confGestures", 33, 0},
                      {"Undo horizontal speed 60", "confSpeedH", 27, 55}};
        for (const auto &level : levels) {
            QCOMPARE(undo.undoText(), QString::fromLatin1(level.text));
            undo.undo();
            QTRY_COMPARE_WITH_TIMEOUT(held(rig, level.id), level.loadedValue, answerMs);
            QTRY_COMPARE_WITH_TIMEOUT(rig.device().property(level.property).toInt(),
                                      level.loadedValue, answerMs);
        }
        QVERIFY(!undo.canUndo());
        QCOMPARE(undo.undoText(), QString());

        undo.redo();
        QTRY_COMPARE_WITH_TIMEOUT(held(rig, 27), 60, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confSpeedH(), 60, answerMs);
        QCOMPARE(undo.undoText(), QStringLiteral("Undo horizontal speed 60"));
        QCOMPARE(rig.errorMsg(), QString());
    }

    // The device refuses to go back: the message says so, the page shows
    // what it holds, and the step can still be undone.
    void refusedUndoSaysSo()
    {
        WindowRig rig;
        QVERIFY(rig.start(tunedVuno().commandFault("set 27 55", {{"status", 5}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        PageUndo undo(rig.device());
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QTRY_COMPARE_WITH_TIMEOUT(held(rig, 27), 60, answerMs);

        undo.undo();
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.errorMsg(),
            QStringLiteral("The Vuno X did not take the new horizontal speed setting; it stays at "
                           "60."),
            answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confSpeedH(), 60, answerMs);
        QCOMPARE(undo.undoText(), QStringLiteral("Undo horizontal speed 60"));
        QVERIFY(!undo.canRedo());
    }

    // A change made while an undo is on its way is written after it, and
    // the device and the page end with the change.
    void changeDuringAnUndoKeepsItsPlace()
    {
        WindowRig rig;
        QVERIFY(rig.start(tunedVuno().replyLatency(300)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        PageUndo undo(rig.device());
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QTRY_COMPARE_WITH_TIMEOUT(held(rig, 27), 60, answerMs);

        undo.undo();
        QVERIFY(rig.device().setProperty("confSpeedH", 70));
        QTRY_COMPARE_WITH_TIMEOUT(held(rig, 27), 70, answerMs);
        QTest::qWait(1000); // the undo's read-back answered too
        QCOMPARE(rig.device().confSpeedH(), 70);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set 27"),
                 (QStringList{"set 27 60", "set 27 55", "set 27 70"}));
        QCOMPARE(undo.undoText(), QStringLiteral("Undo horizontal speed 70"));
        QCOMPARE(rig.errorMsg(), QString());
    }

    // A named tuning applied: the differences first; then only they are
    // written, and one undo takes them all back.
    void appliedTuningIsUndoneAsOne()
    {
        TunedPage page;
        QVERIFY(page.start());
        QTRY_COMPARE_WITH_TIMEOUT(page.tunings->differences(0),
                                  QStringLiteral("Horizontal speed 60 → 55; gestures on → off"),
                                  answerMs);
        const int writesBefore = page.rig.stack().writes(WindowRig::vunoAddress).size();
        QVERIFY(page.tunings->apply(0));
        QTRY_COMPARE_WITH_TIMEOUT(page.held(27), 55, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.held(33), 0, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.rig.device().confSpeedH(), 55, answerMs);
        QCOMPARE(page.rig.stack().writes(WindowRig::vunoAddress).mid(writesBefore).filter("set "),
                 (QStringList{"set 27 55", "set 33 0"}));
        QTRY_COMPARE_WITH_TIMEOUT(page.tunings->differences(0), QString(), answerMs);
        QCOMPARE(page.undo->undoText(), QStringLiteral("Undo Anna"));

        page.undo->undo();
        QTRY_COMPARE_WITH_TIMEOUT(page.held(27), 60, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.held(33), 1, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.rig.device().confGestures(), true, answerMs);
        QCOMPARE(page.undo->undoText(), QStringLiteral("Undo gestures on"));

        page.undo->redo();
        QTRY_COMPARE_WITH_TIMEOUT(page.held(27), 55, answerMs);
        QTRY_COMPARE_WITH_TIMEOUT(page.held(33), 0, answerMs);
        QCOMPARE(page.undo->undoText(), QStringLiteral("Undo Anna"));
        QCOMPARE(page.rig.errorMsg(), QString());
    }

    // The unit's kept file names the tuning for the list, also after the next load.
    void unitRemembersTheTuningApplied()
    {
        TunedPage page;
        QVERIFY(page.start());
        const QString named = QStringLiteral("tuning “Anna”");
        QVERIFY(!page.memory->recall(WindowRig::vunoAddress).contains(named));
        QVERIFY(page.tunings->apply(0));
        QTRY_VERIFY_WITH_TIMEOUT(page.memory->recall(WindowRig::vunoAddress).contains(named),
                                 answerMs);
        QVERIFY(page.rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded(page.rig), answerMs);
        page.rig.clickBanner();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(page.rig), loadMs);
        page.rig.device().setProperty("confSpeedH", 70);
        QTRY_COMPARE_WITH_TIMEOUT(page.held(27), 70, answerMs);
        QTest::qWait(1000); // the memory's save after the change
        QVERIFY(page.memory->recall(WindowRig::vunoAddress).contains(named));
    }

    // Each load starts the steps afresh: nothing to undo into another session.
    void aNewLoadForgetsTheSteps()
    {
        WindowRig rig;
        QVERIFY(rig.start(tunedVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        PageUndo undo(rig.device());
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QVERIFY(undo.canUndo());
        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_VERIFY_WITH_TIMEOUT(!loaded(rig), answerMs);
        QVERIFY(!undo.canUndo());
    }
};

QTEST_GUILESS_MAIN(PageUndoTest)
#include "tst_pageundo.moc"
