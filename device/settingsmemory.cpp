#include "device/settingsmemory.h"
#include "device/device.h"
#include "device/rememberedline.h"

#include "storage/configfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace {

// Several confirmed changes within this time are written as one.
constexpr int saveDelayMs = 500;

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

    // The settings list announces a value only when it was read from the
    // device, for every setting, also one without a property of Device.
    connect(device.settingsModel(), &SettingsModel::dataChanged, this, &SettingsMemory::valueRead);
    connect(&device, &Device::settingConfirmed, this, &SettingsMemory::held);
    connect(&device, &Device::loadDoneChanged, this, &SettingsMemory::loadChanged);
    connect(device.batteryState(), &BatteryState::levelChanged, this, &SettingsMemory::batteryRead);
    device.setUnitRecall([this](const QString &address) { return recall(address); });
}

SettingsMemory::~SettingsMemory()
{
    device.setUnitRecall({});
    if (saveTimer.isActive())
        save();
}

QString SettingsMemory::defaultFolder()
{
    return ConfigFolder::forApplication();
}

void SettingsMemory::saveBeforeExit(int boundMs)
{
    // The answers still come while the event loop runs; a short timer wakes
    // it to look at the clock.
    QTimer tick;
    tick.start(20);
    QElapsedTimer waited;
    waited.start();
    while (device.awaitsAnswers() && waited.elapsed() < boundMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (saveTimer.isActive())
        save();
}

QStringList SettingsMemory::recall(const QString &address) const
{
    // Read as it is: a file in a bad state is dealt with when its unit loads.
    const RememberedFile::Loaded loaded =
        RememberedFile::read(RememberedFile::path(folder, address));
    const QString tuning =
        loaded.kind == RememberedFile::Loaded::Found ? loaded.settings.appliedTuning : QString();
    return rememberedLine(loaded.unit, tuning, QDateTime::currentDateTime(), QLocale());
}

QString SettingsMemory::offerDate() const
{
    if (!offer)
        return {};
    // savedAt is taken in UTC, so it is converted before the day is cut out; near midnight the two
    // dates can differ.
    return QLocale().toString(offer->savedAt.toLocalTime().date(), QLocale::ShortFormat);
}

void SettingsMemory::valueRead(const QModelIndex &first, const QModelIndex &last,
                               const QList<int> &roles)
{
    if (!roles.contains(SettingsModel::ValueRole))
        return;
    const SettingsModel &settings = *device.settingsModel();
    for (int row = first.row(); row <= last.row(); ++row)
        held(SettingsModel::settingAt(row),
             settings.data(settings.index(row), SettingsModel::ValueRole).toInt());
}

void SettingsMemory::held(int index, int value)
{
    current.values[index] = inRange(index, value);
    current.savedAt = QDateTime::currentDateTimeUtc();
    if (restoring) {
        if (!restoreConfirmed())
            return;
        restoring.reset();
        save();
        return;
    }
    scheduleSave();
}

bool SettingsMemory::restoreConfirmed() const
{
    for (int i = 0; i < Conf::Count; ++i) {
        if (restoring->values[i] && restoring->values[i] != current.values[i])
            return false;
    }
    return true;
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
        // A restore cut off leaves the file as it was: it is offered again.
        if (saveTimer.isActive() && !restoring)
            save();
        saveTimer.stop();
        restoring.reset();
        filePath.clear();
        current = {};
        onFile = {};
        unit = {};
        endOffer();
        return;
    }
    takeFile();
}

// Compares the device's file with what it holds: differing values are
// offered, anything else is saved at once.
void SettingsMemory::takeFile()
{
    filePath = RememberedFile::path(folder, device.deviceAddress());
    const RememberedFile::Loaded loaded = RememberedFile::read(filePath);
    if (loaded.kind == RememberedFile::Loaded::Bad) {
        // Kept aside, so that what was in it is not lost when it is replaced;
        // said each time, since each time it is another file.
        const QString aside = RememberedFile::keepAside(filePath);
        const QString where = aside.isEmpty() ? QStringLiteral("it could not be moved aside")
                                              : QStringLiteral("moved to ") + aside;
        qWarning("remembered settings ignored: %s: %s; %s", qPrintable(filePath),
                 qPrintable(loaded.problem), qPrintable(where));
    } else if (!loaded.problem.isEmpty() && !reported.contains(filePath)) {
        reported.insert(filePath);
        qWarning("remembered settings ignored in part: %s: %s", qPrintable(filePath),
                 qPrintable(loaded.problem));
    }
    unit = loaded.unit;
    // A reading that came with the load is the latest.
    if (device.batteryState()->level() >= 0)
        unit.battery = device.batteryState()->level();
    if (loaded.kind == RememberedFile::Loaded::Found) {
        current.appliedTuning = loaded.settings.appliedTuning;
        for (int i = 0; i < Conf::Count; ++i) {
            const std::optional<int> kept = loaded.settings.values[i];
            if (kept && current.values[i] && kept != current.values[i]) {
                offer = loaded.settings;
                emit offerChanged();
                // The offer stays in the file; the use is noted beside it.
                onFile = loaded.settings;
                writeFile();
                return;
            }
        }
    }
    save();
}

void SettingsMemory::save()
{
    saveTimer.stop();
    if (filePath.isEmpty())
        return;
    onFile = current;
    writeFile();
}

// Each write while the unit is loaded is a use of it.
void SettingsMemory::writeFile()
{
    unit.lastUsed = QDateTime::currentDateTimeUtc();
    const QString problem = RememberedFile::write(filePath, onFile, unit);
    // A folder that cannot be written is said once; the window works on.
    if (!problem.isEmpty() && !reported.contains(folder)) {
        reported.insert(folder);
        qWarning("settings cannot be remembered: %s", qPrintable(problem));
    }
}

// Written at once, with the settings the file holds: a reading changes
// seldom, and the list shows the last one.
void SettingsMemory::batteryRead()
{
    const int level = device.batteryState()->level();
    if (filePath.isEmpty() || level < 0 || unit.battery == level)
        return;
    unit.battery = level;
    writeFile();
}

void SettingsMemory::restore()
{
    if (!offer)
        return;
    const RememberedSettings wanted = *offer;
    endOffer();
    saveTimer.stop();
    restoring = RememberedSettings{};
    for (int i = 0; i < Conf::Count; ++i) {
        const std::optional<int> kept = wanted.values[i];
        // A setting the device does not offer now is left alone.
        if (kept && current.values[i] && kept != current.values[i])
            restoring->values[i] = kept;
    }
    for (int i = 0; i < Conf::Count; ++i) {
        if (restoring->values[i])
            device.restoreSetting(Conf::Index(i), *restoring->values[i]);
    }
}

void SettingsMemory::noteApplied(const QString &name)
{
    if (filePath.isEmpty())
        return;
    current.appliedTuning = name;
    scheduleSave();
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
