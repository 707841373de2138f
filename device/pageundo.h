#pragma once

#include "abstractpageundo.h"
#include "undostack.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

class Device;

// Undo and redo of the user's changes on the page, published to the
// documents. An undo writes the earlier value as a change is written and
// reads it back, so that the page shows what the device took; a change the
// device did not take is not a step to undo. Steps begin again each time the
// settings are loaded.
class PageUndo : public AbstractPageUndo
{
    Q_OBJECT

public:
    explicit PageUndo(Device &device);

    bool canUndo() const override { return steps.nextUndo().has_value(); }
    bool canRedo() const override { return steps.canRedo(); }
    QString undoText() const override;
    // Writes several changes as one step, undone and redone as one; `label`
    // names it in the undo text ("Undo Anna, evenings").
    void writeTogether(const QString &label, const std::vector<UndoStack::Step> &changes);

public slots:
    void undo() override;
    void redo() override;
    void beginGesture() override { steps.beginGesture(); }
    void endGesture() override { steps.endGesture(); }

private:
    void write(int index, int value);

    Device &device;
    UndoStack steps;
    QHash<int, QString> groupLabels;
};
