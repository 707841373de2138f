#pragma once

#include "device/abstractnamedtunings.h"

#include <QString>
#include <QStringList>

// Stands in for the named tunings in the documents' tests: a list of names
// the test fills, and a record of what the page called ("apply 0",
// "remove 1", "undoRemove", "save NAME", "rename ROW NAME"). Nothing is kept:
// a save only adds its name to the list, a delete only makes the name the
// one to put back, and exports and imports fail.
class FakeTunings : public AbstractNamedTunings
{
    Q_OBJECT
    // Writable here: the test plays what the real list would say.
    Q_PROPERTY(QString deletedName READ deletedName WRITE setDeletedName NOTIFY deletedChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    // What differences() answers for every row.
    Q_PROPERTY(QString difference READ difference WRITE setDifference NOTIFY differenceChanged)
    // What the page called, oldest first; the test empties it.
    Q_PROPERTY(QStringList calls READ calls WRITE setCalls)

public:
    explicit FakeTunings(QObject *parent = nullptr) : AbstractNamedTunings(parent) {}

    Q_INVOKABLE void append(const QString &name);
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString deletedName() const override { return deleted; }
    void setDeletedName(const QString &name);
    QString message() const override { return said; }
    void setMessage(const QString &text);
    QString difference() const { return answer; }
    void setDifference(const QString &text);
    QStringList calls() const { return called; }
    void setCalls(const QStringList &list) { called = list; }

    bool save(const QString &name) override;
    bool rename(int row, const QString &name) override;
    void remove(int row) override;
    QString undoRemove() override;
    QString differences(int) const override { return answer; }
    bool apply(int row) override;
    bool exportTo(const QUrl &, int) override { return false; }
    bool importFrom(const QUrl &) override { return false; }
    int rowOf(const QString &name) const override { return int(names.indexOf(name)); }

signals:
    void differenceChanged();

private:
    QStringList names;
    QString deleted;
    QString said;
    QString answer;
    QStringList called;
};
