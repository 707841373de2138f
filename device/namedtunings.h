#pragma once

#include "protocol/tuningchanges.h"
#include "storage/tuningdocument.h"

#include <QAbstractListModel>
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
class NamedTunings : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The tuning the last delete took away, until it is put back; empty when
    // there is nothing to put back.
    Q_PROPERTY(QString deletedName READ deletedName NOTIFY deletedChanged)
    // What became of the last save, rename, import or export, in words for
    // the page ("Imported 2 tunings.", or what is wrong with a file); empty
    // when there is nothing to say.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1 };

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
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(tunings.size()); }
    QString deletedName() const;
    QString message() const { return lastMessage; }

    // Saves the loaded unit's values under `name`; false (and a message)
    // when no unit is loaded or the name is empty or taken.
    Q_INVOKABLE bool save(const QString &name);
    Q_INVOKABLE bool rename(int row, const QString &name);
    Q_INVOKABLE void remove(int row);
    // Puts back the tuning deleted last; returns the name it is listed
    // under (with a number if its name was taken meanwhile), empty if none.
    Q_INVOKABLE QString undoRemove();
    // What applying the tuning on `row` would change on the loaded unit,
    // "Tremor filter 0 → 3; horizontal speed 50 → 60"; empty when nothing.
    Q_INVOKABLE QString differences(int row) const;
    // Writes the values that differ, as one step; false when none do.
    Q_INVOKABLE bool apply(int row);
    // Writes the tuning on `row`, or all of them for -1, to `file`.
    Q_INVOKABLE bool exportTo(const QUrl &file, int row);
    // Adds every tuning of `file`, checked whole first: a file with any
    // fault adds nothing and its fault is the message. A name already
    // taken gets a number ("Anna (2)").
    Q_INVOKABLE bool importFrom(const QUrl &file);
    Q_INVOKABLE int rowOf(const QString &name) const;

signals:
    void countChanged();
    void deletedChanged();
    void messageChanged();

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
