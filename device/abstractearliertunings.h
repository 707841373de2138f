#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// EarlierTunings as the documents see it: the lines to choose from, what
// the restore offer would change, and putting one line's tuning back.
class AbstractEarlierTunings : public QObject
{
    Q_OBJECT
    // One line per earlier tuning that differs from the device's, newest
    // first: "14/12/2026: tremor filter 3, now 0; 3 more".
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
    // What the restore offer would change, "tremor filter 3, now 0; 3 more".
    Q_PROPERTY(QString offerSummary READ offerSummary NOTIFY entriesChanged)

public:
    virtual QStringList entries() const = 0;
    virtual QString offerSummary() const = 0;
    // Writes each value of the tuning on line `row` the device does not hold,
    // as a change on the page is written.
    Q_INVOKABLE virtual void restore(int row) = 0;

signals:
    void entriesChanged();

protected:
    AbstractEarlierTunings() = default;

private:
    Q_DISABLE_COPY(AbstractEarlierTunings)
};
