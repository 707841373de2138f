#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for the program's earlier tunings where the page is drawn
// without a backend.
class FakeEarlier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(QString offerSummary READ offerSummary NOTIFY entriesChanged)

public:
    QStringList entries() const { return lines; }
    QString offerSummary() const { return summary; }

    void show(const QStringList &entries, const QString &offerSummary)
    {
        lines = entries;
        summary = offerSummary;
        emit entriesChanged();
    }

    Q_INVOKABLE void restore(int) {}

signals:
    void entriesChanged();

private:
    QStringList lines;
    QString summary;
};
