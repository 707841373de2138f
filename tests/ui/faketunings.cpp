/*
 * Serves a flat list of names as a Qt model and logs the page's actions as text. append() and
 * clear() change the rows between the begin and end calls that views depend on, then announce the
 * count. The setters store before they signal, so handlers read the new text. rename(), remove()
 * and undoRemove() leave the rows as they are.
 */
#include "faketunings.h"

void FakeTunings::append(const QString &name)
{
    // Taken before the append: with two names present, the new one becomes row 2.
    const int row = int(names.size());
    beginInsertRows(QModelIndex(), row, row);
    names.append(name);
    endInsertRows();
    emit countChanged();
}

void FakeTunings::clear()
{
    beginResetModel();
    names.clear();
    endResetModel();
    emit countChanged();
}

int FakeTunings::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(names.size());
}

QVariant FakeTunings::data(const QModelIndex &index, int role) const
{
    if (role != NameRole || !index.isValid() || index.row() >= names.size())
        return {};
    return names[index.row()];
}

void FakeTunings::setDeletedName(const QString &name)
{
    deleted = name;
    emit deletedChanged();
}

void FakeTunings::setMessage(const QString &text)
{
    said = text;
    emit messageChanged();
}

void FakeTunings::setDifference(const QString &text)
{
    answer = text;
    emit differenceChanged();
}

bool FakeTunings::save(const QString &name)
{
    called << QStringLiteral("save %1").arg(name);
    append(name);
    return true;
}

bool FakeTunings::rename(int row, const QString &name)
{
    called << QStringLiteral("rename %1 %2").arg(row).arg(name);
    return true;
}

void FakeTunings::remove(int row)
{
    called << QStringLiteral("remove %1").arg(row);
    // value() gives an empty name for a row out of range.
    setDeletedName(names.value(row));
}

QString FakeTunings::undoRemove()
{
    called << QStringLiteral("undoRemove");
    return deleted;
}

bool FakeTunings::apply(int row)
{
    called << QStringLiteral("apply %1").arg(row);
    return true;
}
