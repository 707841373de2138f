#pragma once

#include "device/abstractpageundo.h"

#include <QString>
#include <QStringList>

// Stands in for the program's undo where the page is drawn without a
// backend: it names a step to take back and records what the page calls.
// A test sets the step's name (from QML too: `undoText` is writable here)
// and emits changeRecorded() itself when the page should hear of a change.
class FakeUndo : public AbstractPageUndo
{
    Q_OBJECT
    Q_PROPERTY(QString undoText READ undoText WRITE setUndoText NOTIFY stepsChanged)
    Q_PROPERTY(QStringList calls READ calls WRITE setCalls)

public:
    bool canUndo() const override { return !text.isEmpty(); }
    bool canRedo() const override { return false; }
    QString undoText() const override { return text; }
    void setUndoText(const QString &label)
    {
        text = label;
        emit stepsChanged();
    }
    QStringList calls() const { return recorded; }
    void setCalls(const QStringList &calls) { recorded = calls; }

    // A change was made that `label` takes back.
    void changed(const QString &label)
    {
        setUndoText(label);
        emit changeRecorded();
    }

public slots:
    void undo() override { recorded << QStringLiteral("undo()"); }
    void redo() override { recorded << QStringLiteral("redo()"); }
    void beginGesture() override { recorded << QStringLiteral("beginGesture()"); }
    void endGesture() override { recorded << QStringLiteral("endGesture()"); }

private:
    QString text;
    QStringList recorded;
};
