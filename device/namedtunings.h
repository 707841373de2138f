#pragma once

#include "device/abstractnamedtunings.h"
#include "protocol/tuningchanges.h"
#include "storage/tuningdocument.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class Device;
class PageUndo;
class SettingsMemory;

// The user's named tunings ("Anna, evenings"), sorted by name: saved from
// the loaded unit, renamed, deleted (a delete can be taken back), applied to
// the loaded unit, exported and imported. Every change replaces the store's
// file at once; a file that cannot be written keeps its last good copy.
class NamedTunings : public AbstractNamedTunings
{
    Q_OBJECT

public:
    // What the tunings are taken from and applied to: the loaded unit's
    // values (all empty while none is loaded), and what writes a tuning's
    // changes to it as one step.
    struct Unit
    {
        std::function<TuningChanges::Values()> values;
        std::function<void(const QString &name, const std::vector<TuningChanges::Change> &)> apply;
    };
    // The unit the window has loaded: changes are written as one undo step
    // of the page, and the unit's kept file notes the tuning's name.
    static Unit loadedUnit(Device &device, SettingsMemory &memory, PageUndo &undo);

    // `folder` holds the store's file.
    NamedTunings(Unit unit, const QString &folder);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString deletedName() const override;
    QString message() const override { return lastMessage; }

    bool save(const QString &name) override;
    bool rename(int row, const QString &name) override;
    void remove(int row) override;
    QString undoRemove() override;
    QString differences(int row) const override;
    bool apply(int row) override;
    bool exportTo(const QUrl &file, int row) override;
    bool importFrom(const QUrl &file) override;
    int rowOf(const QString &name) const override;

private:
    void setMessage(const QString &text);
    QString nameProblem(const QString &name, int exceptRow) const;
    QString freeName(const QString &name) const;
    // Sorts, publishes and writes the list after a change.
    void changed();

    Unit unit;
    const QString filePath;
    QList<NamedTuning> tunings;
    // Newest last.
    QList<NamedTuning> deleted;
    QString lastMessage;
};
