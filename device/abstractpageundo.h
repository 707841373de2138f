#pragma once

#include <QObject>
#include <QString>

// PageUndo as the documents see it: whether there is a step to take back or
// put back, what it is called, and the slots the page calls.
class AbstractPageUndo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stepsChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stepsChanged)
    // What the next undo takes back, "Undo horizontal speed 56"; empty when nothing.
    Q_PROPERTY(QString undoText READ undoText NOTIFY stepsChanged)

public:
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual QString undoText() const = 0;

public slots:
    virtual void undo() = 0;
    virtual void redo() = 0;
    // A pointer press on the page and its release: one drag is one step.
    virtual void beginGesture() = 0;
    virtual void endGesture() = 0;

signals:
    void stepsChanged();
    // The user made a change: the page offers to take it back.
    void changeRecorded();

protected:
    AbstractPageUndo() = default;

private:
    Q_DISABLE_COPY(AbstractPageUndo)
};
