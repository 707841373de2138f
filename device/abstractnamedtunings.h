#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

// The named tunings as the documents see them: a list whose rows carry
// "name", what became of the last change, and what the page calls.
// NamedTunings implements it over the store's file; the page tests' double
// implements it with nothing behind. The documents type their `tunings`
// with it, so a misspelt name fails the build.
class AbstractNamedTunings : public QAbstractListModel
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

    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    virtual QString deletedName() const = 0;
    virtual QString message() const = 0;

    // Saves the loaded unit's values under `name`; false (and a message)
    // when no unit is loaded or the name is empty or taken.
    Q_INVOKABLE virtual bool save(const QString &name) = 0;
    Q_INVOKABLE virtual bool rename(int row, const QString &name) = 0;
    Q_INVOKABLE virtual void remove(int row) = 0;
    // Puts back the tuning deleted last; returns the name it is listed
    // under (with a number if its name was taken meanwhile), empty if none.
    Q_INVOKABLE virtual QString undoRemove() = 0;
    // What applying the tuning on `row` would change on the loaded unit,
    // "Tremor filter 0 → 3; horizontal speed 50 → 60"; empty when nothing.
    Q_INVOKABLE virtual QString differences(int row) const = 0;
    // Writes the values that differ, as one step; false when none do.
    Q_INVOKABLE virtual bool apply(int row) = 0;
    // Writes the tuning on `row`, or all of them for -1, to `file`.
    Q_INVOKABLE virtual bool exportTo(const QUrl &file, int row) = 0;
    // Adds every tuning of `file`, checked whole first: a file with any
    // fault adds nothing and its fault is the message. A name already
    // taken gets a number ("Anna (2)").
    Q_INVOKABLE virtual bool importFrom(const QUrl &file) = 0;
    // The row of the tuning named `name`; -1 if there is none.
    Q_INVOKABLE virtual int rowOf(const QString &name) const = 0;

signals:
    void countChanged();
    void deletedChanged();
    void messageChanged();

protected:
    explicit AbstractNamedTunings(QObject *parent = nullptr) : QAbstractListModel(parent) {}

private:
    Q_DISABLE_COPY(AbstractNamedTunings)
};
