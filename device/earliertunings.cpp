/*
 * Keeps a history of tunings on disk for each device address and writes a chosen one back on
 * request. A finished load reads that history and adds the offered tuning and the device's present
 * values. Each confirmed setting then refreshes only lastHeld, which reaches the file when the
 * load ends or this object is destroyed. filePath is empty while no unit is loaded.
 */
#include "earliertunings.h"

#include "device.h"
#include "settingsmemory.h"

#include <QCoreApplication>
#include <QLocale>

EarlierTunings::EarlierTunings(Device &device, SettingsMemory &memory, const QString &folder)
    : device(device), memory(memory), folder(folder)
{
    // After the memory's own handlers, which these read from.
    connect(&device, &Device::loadDoneChanged, this, &EarlierTunings::loadChanged);
    connect(&device, &Device::settingConfirmed, this, [this] {
        lastHeld = this->memory.deviceValues();
        emit entriesChanged();
    });
}

EarlierTunings::~EarlierTunings()
{
    if (!filePath.isEmpty())
        keep(lastHeld);
}

void EarlierTunings::loadChanged()
{
    // Device::clear() emits this signal even when nothing was loaded; the empty path then skips
    // the write.
    if (!device.isLoadDone()) {
        if (!filePath.isEmpty())
            keep(lastHeld);
        filePath.clear();
        history = {};
        emit entriesChanged();
        return;
    }
    filePath = TuningHistory::path(folder, device.deviceAddress());
    history = TuningHistory::read(filePath);
    // The offered tuning is kept before the user answers: declining it must
    // not lose it.
    if (memory.offered())
        history.add(*memory.offered());
    lastHeld = memory.deviceValues();
    keep(lastHeld);
    emit entriesChanged();
}

void EarlierTunings::keep(const RememberedSettings &tuning)
{
    // A tuning without a valid time is neither added nor written.
    if (!tuning.savedAt.isValid())
        return;
    history.add(tuning);
    const QString problem = history.write(filePath);
    if (!problem.isEmpty())
        qWarning("earlier tunings cannot be kept: %s", qPrintable(problem));
}

std::vector<RememberedSettings> EarlierTunings::listed() const
{
    std::vector<RememberedSettings> shown;
    for (const RememberedSettings &tuning : history.tunings()) {
        if (!differenceSummary(tuning, memory.deviceValues()).isEmpty())
            shown.push_back(tuning);
    }
    return shown;
}

QStringList EarlierTunings::entries() const
{
    QStringList lines;
    for (const RememberedSettings &tuning : listed()) {
        const QString day =
            QLocale().toString(tuning.savedAt.toLocalTime().date(), QLocale::ShortFormat);
        // The two-argument arg() fills both places in one pass, so a "%1" inside the summary stays
        // as it is.
        lines << QCoreApplication::translate("main", "%1: %2")
                     .arg(day, differenceSummary(tuning, memory.deviceValues()));
    }
    return lines;
}

QString EarlierTunings::offerSummary() const
{
    return memory.offered() ? differenceSummary(*memory.offered(), memory.deviceValues())
                            : QString();
}

void EarlierTunings::restore(int row)
{
    // A row counts listed tunings, not stored ones: with A, B and C stored and A equal to the
    // device's values, row 0 is B.
    const std::vector<RememberedSettings> shown = listed();
    if (row < 0 || row >= int(shown.size()))
        return;
    const RememberedSettings &wanted = shown[std::size_t(row)];
    const RememberedSettings &now = memory.deviceValues();
    for (int i = 0; i < Conf::Count; ++i) {
        // Wanted 3 against 5 now writes 3; a setting that is equal, or missing on either side, is
        // left alone.
        if (wanted.values[i] && now.values[i] && wanted.values[i] != now.values[i])
            device.restoreSetting(Conf::Index(i), *wanted.values[i]);
    }
}
