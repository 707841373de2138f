#pragma once

#include "abstractsettingsmemory.h"
#include "storage/rememberedsettings.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class Device;

// Remembers, per device, the settings last read from it or confirmed by it,
// and offers to put them back when the device loads with other values (after
// a reset, say). It never writes to the device on its own. Beside the
// settings it keeps the unit's last battery reading and when it was last
// used, which the list of units shows.
class SettingsMemory : public AbstractSettingsMemory
{
    Q_OBJECT

public:
    // `folder` holds one file per device; by default the user's
    // configuration folder for this program.
    explicit SettingsMemory(Device &device, const QString &folder = defaultFolder());
    ~SettingsMemory() override;

    static QString defaultFolder();

    bool isOffered() const override { return offer.has_value(); }
    QString offerDate() const override;
    // The remembered values on offer, and what the device holds.
    const std::optional<RememberedSettings> &offered() const { return offer; }
    const RememberedSettings &deviceValues() const { return current; }

    // The file keeps the remembered values until the device has confirmed
    // every one of them, so a restore cut off by a lost link or a close is
    // offered again as it was.
    void restore() override;
    void dismiss() override;
    // The named tuning `name` was applied to the loaded device: its file
    // keeps the name with the values.
    void noteApplied(const QString &name);

    // Before the process ends: waits, at most `boundMs`, for the answers to
    // commands already written, then saves what the device confirmed.
    void saveBeforeExit(int boundMs);

    // What the list of units says of the unit at `address`, from its file;
    // nothing for a unit never loaded here.
    QStringList recall(const QString &address) const;

private:
    Q_DISABLE_COPY(SettingsMemory)

    void valueRead(const QModelIndex &first, const QModelIndex &last, const QList<int> &roles);
    void loadChanged();
    void held(int index, int value);
    void scheduleSave();
    void save();
    void writeFile();
    void batteryRead();
    void endOffer();
    void takeFile();
    bool restoreConfirmed() const;

    Device &device;
    const QString folder;
    // The file of the device loaded; empty while none is.
    QString filePath;
    // What the device was last seen to hold.
    RememberedSettings current;
    // The settings the file holds: the device's once saved, the remembered
    // ones while they are offered or being restored.
    RememberedSettings onFile;
    // The loaded unit's battery and last use, written with the settings.
    RememberedUnit unit;
    // Remembered values that differ from the device's, until restored or
    // dismissed; nothing is written to the file meanwhile.
    std::optional<RememberedSettings> offer;
    // The values a restore writes, until the device holds them all.
    std::optional<RememberedSettings> restoring;
    // Several changes in a row (a slider dragged) are written once.
    QTimer saveTimer;
    QSet<QString> reported;
};
