#pragma once

#include <optional>
#include <vector>

// The user's changes on the page, step by step, back to the values the page
// loaded. Pure bookkeeping: whoever undoes a step writes its `before` value,
// whoever redoes it its `after` value. The changes of one gesture (a drag
// from press to release) of one setting are one step.
class UndoStack
{
public:
    struct Step
    {
        int index = 0; // the setting's row in the settings table
        int before = 0;
        int after = 0;
        // Steps of one group (one tuning applied) are taken back and put
        // back together; 0: a step of its own.
        int group = 0;
        bool operator==(const Step &other) const
        {
            return index == other.index && before == other.before && after == other.after &&
                   group == other.group;
        }
    };

    // A change made by the user; nothing can be redone after it.
    void record(int index, int before, int after);
    // Several changes made at once, one step to undo; returns their group.
    int recordTogether(const std::vector<Step> &changes);
    // A press begins a gesture and its release ends it.
    void beginGesture();
    void endGesture();

    // The step to take back, moved to the redo side; nothing when none.
    std::optional<Step> undo();
    // The step taken back last, moved to the undo side again.
    std::optional<Step> redo();
    // What the next undo takes back and the next redo puts back: one step,
    // or every step left of its group.
    std::vector<Step> undoTogether();
    std::vector<Step> redoTogether();
    // The device did not take `wanted` for the setting `index`: an undo of
    // it goes back to the undo side, a redo to the redo side, and a change
    // the user made is dropped, since it never happened.
    void notTaken(int index, int wanted);

    // The step the next undo takes back.
    std::optional<Step> nextUndo() const;
    bool canRedo() const { return !undone.empty(); }
    void clear();

private:
    struct Entry
    {
        Step step;
        bool redone = false; // put back by a redo, not made by the user
    };

    std::vector<Entry> done;
    std::vector<Step> undone;
    bool inGesture = false;
    // The newest step was made during the gesture still open.
    bool gestureStepOpen = false;
    int lastGroup = 0;
};
