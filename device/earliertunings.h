#pragma once

#include "storage/tuninghistory.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class Device;
class SettingsMemory;

// The earlier tunings of the loaded device, found and put back from the
// page. Whatever the user answers to the restore offer, the remembered
// tuning it offered is kept here, as is each session's tuning, so nothing
// is thrown away by one press. Nothing is ever written to the device
// unless the user asks.
class EarlierTunings : public QObject
{
    Q_OBJECT
    // One line per earlier tuning that differs from the device's, newest
    // first: "14/12/2026: tremor filter 3, now 0; 3 more".
    Q_PROPERTY(QStringList entries READ entries NOTIFY entriesChanged)
    // What the restore offer would change, "tremor filter 3, now 0; 3 more".
    Q_PROPERTY(QString offerSummary READ offerSummary NOTIFY entriesChanged)

public:
    // `folder` as the memory's: the history lies beside each kept file.
    EarlierTunings(Device &device, SettingsMemory &memory, const QString &folder);
    ~EarlierTunings() override;

    QStringList entries() const;
    QString offerSummary() const;
    // Writes each value of the tuning on line `row` the device does not hold,
    // as a change on the page is written.
    Q_INVOKABLE void restore(int row);

signals:
    void entriesChanged();

private:
    void loadChanged();
    void keep(const RememberedSettings &tuning);
    // The tunings listed, in the order of entries().
    std::vector<RememberedSettings> listed() const;

    Device &device;
    SettingsMemory &memory;
    const QString folder;
    QString filePath;
    TuningHistory history;
    // What the device held at its last confirmation: its tuning when the
    // session ends.
    RememberedSettings lastHeld;
};
