#pragma once

#include "device/abstractearliertunings.h"

#include <QList>
#include <QString>
#include <QStringList>

// Stands in for the program's earlier tunings where the page is drawn
// without a backend. A test sets the lines (from QML too: `entries` and
// `offerSummary` are writable here) and reads the rows the page restored.
class FakeEarlier : public AbstractEarlierTunings
{
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(QString offerSummary READ offerSummary WRITE setOfferSummary NOTIFY entriesChanged)
    Q_PROPERTY(QList<int> restored READ restored WRITE setRestored)

public:
    QStringList entries() const override { return lines; }
    QString offerSummary() const override { return summary; }
    void setEntries(const QStringList &entries)
    {
        lines = entries;
        emit entriesChanged();
    }
    void setOfferSummary(const QString &offerSummary)
    {
        summary = offerSummary;
        emit entriesChanged();
    }
    QList<int> restored() const { return rows; }
    void setRestored(const QList<int> &restored) { rows = restored; }

    void show(const QStringList &entries, const QString &offerSummary)
    {
        summary = offerSummary;
        setEntries(entries);
    }

    void restore(int row) override { rows << row; }

private:
    QStringList lines;
    QString summary;
    QList<int> rows;
};
