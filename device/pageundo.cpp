/*
 * Records the changes the device reports as written and steps through them by writing the earlier
 * or later values with restoreSetting(). A single change enters the stack after it was written, a
 * group before its writes start. Whatever alters the steps emits stepsChanged(), so that the undo
 * text is read anew.
 */
#include "pageundo.h"

#include "device.h"
#include "protocol/settingwords.h"

#include <QCoreApplication>

PageUndo::PageUndo(Device &device) : device(device)
{
    connect(&device, &Device::changeWritten, this, [this](int index, int before, int after) {
        steps.record(index, before, after);
        emit stepsChanged();
        emit changeRecorded();
    });
    connect(&device, &Device::changeNotTaken, this, [this](int index, int wanted) {
        steps.notTaken(index, wanted);
        emit stepsChanged();
    });
    connect(&device, &Device::loadDoneChanged, this, [this] {
        // The labels are looked up by the stack's group numbers, so both are cleared together.
        steps.clear();
        groupLabels.clear();
        emit stepsChanged();
    });
}

QString PageUndo::undoText() const
{
    const auto step = steps.nextUndo();
    if (!step)
        return {};
    // Group 0 marks a change made on its own, which is described by its setting and value instead
    // of a label.
    if (step->group != 0)
        return QCoreApplication::translate("main", "Undo %1").arg(groupLabels.value(step->group));
    const auto index = static_cast<Conf::Index>(step->index);
    // Names the value being taken back, not the one that returns.
    return QCoreApplication::translate("main", "Undo %1 %2")
        .arg(Conf::nameWords(index),
             Conf::valueWords(index, step->after));
}

void PageUndo::writeTogether(const QString &label, const std::vector<UndoStack::Step> &changes)
{
    const int group = steps.recordTogether(changes);
    // Without a recorded group nothing is written either.
    if (group == 0)
        return;
    groupLabels.insert(group, label);
    emit stepsChanged();
    emit changeRecorded();
    // Written only once recorded, so that a refusal reported through changeNotTaken finds its step
    // in the stack.
    for (const UndoStack::Step &change : changes)
        write(change.index, change.after);
}

void PageUndo::undo()
{
    const std::vector<UndoStack::Step> taken = steps.undoTogether();
    if (taken.empty())
        return;
    emit stepsChanged();
    for (const UndoStack::Step &step : taken)
        write(step.index, step.before);
}

void PageUndo::redo()
{
    const std::vector<UndoStack::Step> taken = steps.redoTogether();
    if (taken.empty())
        return;
    emit stepsChanged();
    for (const UndoStack::Step &step : taken)
        write(step.index, step.after);
}

// Written and read back like a restored value: the control then moves to
// what the device holds, and a refusal is reported like any change's.
void PageUndo::write(int index, int value)
{
    device.restoreSetting(static_cast<Conf::Index>(index), value);
}
