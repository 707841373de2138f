#pragma once

#include <QObject>
#include <QString>

// Stands in for the program's undo where the page is drawn without a
// backend: it names a step to take back and announces changes.
class FakeUndo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY stepsChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY stepsChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY stepsChanged)

public:
    bool canUndo() const { return !text.isEmpty(); }
    bool canRedo() const { return false; }
    QString undoText() const { return text; }

    // A change was made that `label` takes back.
    void changed(const QString &label)
    {
        text = label;
        emit stepsChanged();
        emit changeRecorded();
    }

public slots:
    void undo() {}
    void redo() {}
    void beginGesture() {}
    void endGesture() {}

signals:
    void stepsChanged();
    void changeRecorded();

private:
    QString text;
};
