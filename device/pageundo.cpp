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
        steps.clear();
        emit stepsChanged();
    });
}

QString PageUndo::undoText() const
{
    const auto step = steps.nextUndo();
    if (!step)
        return {};
    const auto index = static_cast<Conf::Index>(step->index);
    return QCoreApplication::translate("main", "Undo %1 %2")
        .arg(QCoreApplication::translate("main", Conf::table[index].name),
             Conf::valueWords(index, step->after));
}

void PageUndo::undo()
{
    if (const auto step = steps.undo()) {
        emit stepsChanged();
        write(step->index, step->before);
    }
}

void PageUndo::redo()
{
    if (const auto step = steps.redo()) {
        emit stepsChanged();
        write(step->index, step->after);
    }
}

// Written and read back like a restored value: the control then moves to
// what the device holds, and a refusal is reported like any change's.
void PageUndo::write(int index, int value)
{
    device.restoreSetting(static_cast<Conf::Index>(index), value);
}
