/*
 * Collects in current the values a device reports or confirms, and mirrors them to a file per
 * device. Until loading is done filePath is empty, so values gather in memory only; loadChanged
 * then compares them with the file and either raises an offer or saves. An open offer holds back
 * scheduled saves until restore or dismiss ends it, or until the device is no longer loaded, which
 * drops it.
 */
#include "device/settingsmemory.h"
#include "device/device.h"

#include <QLocale>
#include <QMetaProperty>
#include <QStandardPaths>

namespace {

// Several confirmed changes within this time are written as one.
constexpr int saveDelayMs = 500;

int propertyIndex(const Conf::Row &row)
{
    return Device::staticMetaObject.indexOfProperty(row.property);
}

// Values outside the page's range are not kept: they could not be offered.
std::optional<int> inRange(int index, int value)
{
    const Conf::Row &row = Conf::table[index];
    if (value < row.minimum || value > row.maximum)
        return std::nullopt;
    return value;
}

} // namespace

SettingsMemory::SettingsMemory(Device &device, const QString &folder)
    : device(device), folder(folder)
{
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(saveDelayMs);
    connect(&saveTimer, &QTimer::timeout, this, &SettingsMemory::save);

    // The settings' change signals announce values read from the device only.
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("valueRead()"));
    // The notify signals of all rows lead to one slot; valueRead works out the row again from the
    // index of the signal that called it.
    for (const Conf::Row &row : Conf::table)
        connect(&device, Device::staticMetaObject.property(propertyIndex(row)).notifySignal(), this,
                slot);
    connect(&device, &Device::settingConfirmed, this, &SettingsMemory::held);
    connect(&device, &Device::loadDoneChanged, this, &SettingsMemory::loadChanged);
}

SettingsMemory::~SettingsMemory()
{
    // A change still inside the 500 ms delay would otherwise be lost.
    if (saveTimer.isActive())
        save();
}

QString SettingsMemory::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SettingsMemory::offerDate() const
{
    if (!offer)
        return {};
    // savedAt is taken in UTC, so it is converted before the day is cut out; near midnight the two
    // dates can differ.
    return QLocale().toString(offer->savedAt.toLocalTime().date(), QLocale::ShortFormat);
}

void SettingsMemory::valueRead()
{
    // Meaningful only while a signal is invoking this slot, so valueRead cannot be called
    // directly.
    const int signal = senderSignalIndex();
    for (const Conf::Row &row : Conf::table) {
        const QMetaProperty property = Device::staticMetaObject.property(propertyIndex(row));
        if (property.notifySignalIndex() == signal) {
            held(row.index, property.read(&device).toInt());
            return;
        }
    }
}

void SettingsMemory::held(int index, int value)
{
    // An out-of-range value empties the entry, which keeps it out of both the comparison and
    // restore.
    current.values[index] = inRange(index, value);
    current.savedAt = QDateTime::currentDateTimeUtc();
    scheduleSave();
}

// Starting a running timer restarts it, so the write comes 500 ms after the last change, not the
// first.
void SettingsMemory::scheduleSave()
{
    // Values read during the load are compared with the file first.
    if (!filePath.isEmpty() && !offer)
        saveTimer.start();
}

void SettingsMemory::loadChanged()
{
    if (!device.isLoadDone()) {
        // A pending write must go out before the next lines clear the path and the values it
        // needs.
        if (saveTimer.isActive())
            save();
        filePath.clear();
        current = {};
        endOffer();
        return;
    }
    filePath = RememberedFile::path(folder, device.deviceAddress());
    const RememberedFile::Loaded loaded = RememberedFile::read(filePath);
    if (loaded.kind == RememberedFile::Loaded::Bad && !reported.contains(filePath)) {
        reported.insert(filePath);
        qWarning("remembered settings ignored: %s: %s", qPrintable(filePath),
                 qPrintable(loaded.problem));
    }
    if (loaded.kind == RememberedFile::Loaded::Found) {
        for (int i = 0; i < Conf::Count; ++i) {
            const std::optional<int> kept = loaded.settings.values[i];
            // A value missing on either side is no difference. One real difference, say 3 kept and
            // 5 on the device, is enough to offer the whole remembered set.
            if (kept && current.values[i] && kept != current.values[i]) {
                offer = loaded.settings;
                emit offerChanged();
                return;
            }
        }
    }
    // Reached when nothing differs and also when no usable file was found: the device's values
    // become the remembered ones.
    save();
}

void SettingsMemory::save()
{
    saveTimer.stop();
    if (filePath.isEmpty())
        return;
    const QString problem = RememberedFile::write(filePath, current);
    // A folder that cannot be written is said once; the window works on.
    if (!problem.isEmpty() && !reported.contains(folder)) {
        reported.insert(folder);
        qWarning("settings cannot be remembered: %s", qPrintable(problem));
    }
}

void SettingsMemory::restore()
{
    if (!offer)
        return;
    // Copied first because endOffer resets offer. Ending the offer before the loop also lets the
    // confirmations of the restored values schedule a save.
    const RememberedSettings wanted = *offer;
    endOffer();
    for (int i = 0; i < Conf::Count; ++i) {
        const std::optional<int> kept = wanted.values[i];
        // A setting the device does not offer now is left alone.
        if (kept && current.values[i] && kept != current.values[i])
            device.restoreSetting(Conf::Index(i), *kept);
    }
}

void SettingsMemory::dismiss()
{
    if (!offer)
        return;
    endOffer();
    save();
}

void SettingsMemory::endOffer()
{
    if (!offer)
        return;
    offer.reset();
    emit offerChanged();
}
