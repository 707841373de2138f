#pragma once

#include "abstractearliertunings.h"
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
class EarlierTunings : public AbstractEarlierTunings
{
    Q_OBJECT

public:
    // `folder` as the memory's: the history lies beside each kept file.
    EarlierTunings(Device &device, SettingsMemory &memory, const QString &folder);
    ~EarlierTunings() override;

    QStringList entries() const override;
    QString offerSummary() const override;
    void restore(int row) override;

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
