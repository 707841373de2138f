#include "device/undostack.h"

#include <QTest>

using Step = UndoStack::Step;

namespace {

// Undoes everything; the steps in the order they were taken back.
QList<QList<int>> undoAll(UndoStack &stack)
{
    QList<QList<int>> taken;
    while (const auto step = stack.undo())
        taken.append({step->index, step->before, step->after});
    return taken;
}

} // namespace

// The bookkeeping of undo and redo, called directly.
class UndoStackTest : public QObject
{
    Q_OBJECT

private slots:
    void undoGoesBackStepByStepToTheLoadedValues()
    {
        UndoStack stack;
        stack.record(0, 55, 56);
        stack.record(4, 0, 1);
        stack.record(0, 56, 70);
        QCOMPARE(undoAll(stack), (QList<QList<int>>{{0, 56, 70}, {4, 0, 1}, {0, 55, 56}}));
        QVERIFY(!stack.nextUndo());
        QVERIFY(!stack.undo());
    }

    void redoPutsBackWhatWasUndoneUntilANewChange()
    {
        UndoStack stack;
        stack.record(0, 55, 56);
        stack.record(1, 40, 41);
        stack.undo();
        stack.undo();
        QCOMPARE(stack.redo(), (Step{0, 55, 56}));
        QCOMPARE(stack.nextUndo(), (Step{0, 55, 56}));
        QVERIFY(stack.canRedo());
        stack.record(2, 0, 3);
        QVERIFY(!stack.canRedo());
        QVERIFY(!stack.redo());
        QCOMPARE(undoAll(stack), (QList<QList<int>>{{2, 0, 3}, {0, 55, 56}}));
    }

    // A drag writes every value it passes; from press to release it is one step.
    void aGestureIsOneStepPerSetting()
    {
        UndoStack stack;
        stack.record(0, 50, 51); // a key press before: a step of its own
        stack.beginGesture();
        for (int value = 52; value <= 60; ++value)
            stack.record(0, value - 1, value);
        stack.endGesture();
        stack.record(0, 60, 61); // after the release: a new step
        QCOMPARE(undoAll(stack), (QList<QList<int>>{{0, 60, 61}, {0, 51, 60}, {0, 50, 51}}));
    }

    void aGestureOnAnotherSettingIsAnotherStep()
    {
        UndoStack stack;
        stack.beginGesture();
        stack.record(0, 50, 51);
        stack.record(1, 30, 31);
        stack.record(1, 31, 32);
        stack.endGesture();
        QCOMPARE(undoAll(stack), (QList<QList<int>>{{1, 30, 32}, {0, 50, 51}}));
    }

    // An undo in the middle of a drag does not fold later moves into an
    // older step.
    void anUndoDuringAGestureClosesItsStep()
    {
        UndoStack stack;
        stack.beginGesture();
        stack.record(0, 50, 55);
        stack.undo();
        stack.record(0, 50, 52);
        stack.endGesture();
        QCOMPARE(undoAll(stack), (QList<QList<int>>{{0, 50, 52}}));
    }

    void whatTheDeviceDidNotTake()
    {
        UndoStack stack;
        stack.record(0, 55, 56);
        stack.record(3, 20, 30);
        // A change refused: it never happened, so there is nothing to undo.
        stack.notTaken(3, 30);
        QCOMPARE(stack.nextUndo(), (Step{0, 55, 56}));
        // An undo refused: the step can still be undone.
        stack.undo();
        stack.notTaken(0, 55);
        QCOMPARE(stack.nextUndo(), (Step{0, 55, 56}));
        QVERIFY(!stack.canRedo());
        // A redo refused: it can still be redone.
        stack.undo();
        stack.redo();
        stack.notTaken(0, 56);
        QVERIFY(!stack.nextUndo());
        QCOMPARE(stack.redo(), (Step{0, 55, 56}));
        // A value nobody asked for changes nothing.
        stack.notTaken(0, 99);
        QCOMPARE(stack.nextUndo(), (Step{0, 55, 56}));
    }

    // A tuning applied is one step: taken back and put back together, in
    // between the user's own changes.
    void changesRecordedTogetherAreOneStep()
    {
        UndoStack stack;
        stack.record(0, 50, 55);
        const int group = stack.recordTogether({{0, 55, 60}, {2, 0, 3}, {4, 1, 0}});
        QVERIFY(group != 0);
        stack.record(1, 40, 41);
        QCOMPARE(stack.undoTogether(), (std::vector<Step>{{1, 40, 41}}));
        QCOMPARE(stack.undoTogether(),
                 (std::vector<Step>{{4, 1, 0, group}, {2, 0, 3, group}, {0, 55, 60, group}}));
        QCOMPARE(stack.nextUndo(), (Step{0, 50, 55}));
        QCOMPARE(stack.redoTogether(),
                 (std::vector<Step>{{0, 55, 60, group}, {2, 0, 3, group}, {4, 1, 0, group}}));
        QCOMPARE(stack.redoTogether(), (std::vector<Step>{{1, 40, 41}}));
        QVERIFY(stack.redoTogether().empty());
        // Two tunings applied one after the other are two steps.
        const int second = stack.recordTogether({{0, 60, 70}});
        QVERIFY(second != group);
        QCOMPARE(stack.undoTogether(), (std::vector<Step>{{0, 60, 70, second}}));
        QCOMPARE(stack.undoTogether(), (std::vector<Step>{{1, 40, 41}}));
        // Nothing to record: no step.
        QCOMPARE(stack.recordTogether({}), 0);
        QCOMPARE(stack.nextUndo(), (Step{4, 1, 0, group}));
    }

    // A value of the tuning the device refused is not part of the step.
    void refusedValueOfATuningLeavesTheRest()
    {
        UndoStack stack;
        const int group = stack.recordTogether({{0, 55, 60}, {2, 0, 3}});
        stack.notTaken(2, 3);
        QCOMPARE(stack.undoTogether(), (std::vector<Step>{{0, 55, 60, group}}));
        QVERIFY(!stack.nextUndo());
    }

    void clearForgetsBothSides()
    {
        UndoStack stack;
        stack.record(0, 55, 56);
        stack.record(0, 56, 57);
        stack.undo();
        stack.clear();
        QVERIFY(!stack.nextUndo());
        QVERIFY(!stack.canRedo());
    }
};

QTEST_APPLESS_MAIN(UndoStackTest)
#include "tst_undostack.moc"
