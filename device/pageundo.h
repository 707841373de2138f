#pragma once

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
class PageUndo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stepsChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stepsChanged)
    // What the next undo takes back, "Undo horizontal speed 56"; empty when nothing.
    Q_PROPERTY(QString undoText READ undoText NOTIFY stepsChanged)

public:
    explicit PageUndo(Device &device);

    bool canUndo() const { return steps.nextUndo().has_value(); }
    bool canRedo() const { return steps.canRedo(); }
    QString undoText() const;
    // Writes several changes as one step, undone and redone as one; `label`
    // names it in the undo text ("Undo Anna, evenings").
    void writeTogether(const QString &label, const std::vector<UndoStack::Step> &changes);

public slots:
    void undo();
    void redo();
    // A pointer press on the page and its release: one drag is one step.
    void beginGesture() { steps.beginGesture(); }
    void endGesture() { steps.endGesture(); }

signals:
    void stepsChanged();
    // The user made a change: the page offers to take it back.
    void changeRecorded();

private:
    void write(int index, int value);

    Device &device;
    UndoStack steps;
    QHash<int, QString> groupLabels;
};
