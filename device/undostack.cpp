/*
 * Keeps two stacks, the steps to undo and the steps to redo, each with its newest at the back.
 * Undo and redo move a step across and hand it to the caller, who does the actual writing, while a
 * new change empties the redo side. When a write turns out not to have been accepted, notTaken
 * corrects the stacks afterwards.
 */
#include "undostack.h"

#include <algorithm>

void UndoStack::record(int index, int before, int after)
{
    undone.clear();
    if (inGesture && gestureStepOpen && !done.empty() && done.back().step.index == index) {
        // Only the end value moves, so a drag recorded as 10 to 12 and then 12 to 15 is one step
        // from 10 to 15.
        done.back().step.after = after;
        return;
    }
    done.push_back({{index, before, after}});
    gestureStepOpen = inGesture;
}

int UndoStack::recordTogether(const std::vector<Step> &changes)
{
    if (changes.empty())
        return 0;
    undone.clear();
    ++lastGroup;
    for (Step step : changes) {
        step.group = lastGroup;
        done.push_back({step});
    }
    // A later change in the same gesture must not be merged into the group's last step.
    gestureStepOpen = false;
    return lastGroup;
}

void UndoStack::beginGesture()
{
    inGesture = true;
    gestureStepOpen = false;
}

void UndoStack::endGesture()
{
    inGesture = false;
    gestureStepOpen = false;
}

std::optional<UndoStack::Step> UndoStack::undo()
{
    if (done.empty())
        return std::nullopt;
    const Step step = done.back().step;
    done.pop_back();
    undone.push_back(step);
    gestureStepOpen = false;
    return step;
}

std::optional<UndoStack::Step> UndoStack::redo()
{
    if (undone.empty())
        return std::nullopt;
    const Step step = undone.back();
    undone.pop_back();
    done.push_back({step, true});
    gestureStepOpen = false;
    return step;
}

std::vector<UndoStack::Step> UndoStack::undoTogether()
{
    std::vector<Step> taken;
    while (const auto step = undo()) {
        taken.push_back(*step);
        const auto next = nextUndo();
        // Group 0 ends the loop after one step, even when the next step also has group 0.
        if (step->group == 0 || !next || next->group != step->group)
            break;
    }
    return taken;
}

std::vector<UndoStack::Step> UndoStack::redoTogether()
{
    std::vector<Step> taken;
    while (const auto step = redo()) {
        taken.push_back(*step);
        if (step->group == 0 || undone.empty() || undone.back().group != step->group)
            break;
    }
    return taken;
}

void UndoStack::notTaken(int index, int wanted)
{
    // An undo writes the step's before value, so that is what a refused undo is recognised by.
    if (!undone.empty() && undone.back().index == index && undone.back().before == wanted) {
        done.push_back({undone.back(), false});
        undone.pop_back();
        return;
    }
    const auto found = std::find_if(done.rbegin(), done.rend(), [&](const Entry &entry) {
        return entry.step.index == index && entry.step.after == wanted;
    });
    if (found == done.rend())
        return;
    if (found->redone)
        undone.push_back(found->step);
    // The base of a reverse iterator lies one past its element, so it is advanced once to erase
    // the found entry itself.
    done.erase(std::next(found).base());
    gestureStepOpen = false;
}

std::optional<UndoStack::Step> UndoStack::nextUndo() const
{
    if (done.empty())
        return std::nullopt;
    return done.back().step;
}

void UndoStack::clear()
{
    done.clear();
    undone.clear();
    gestureStepOpen = false;
}
