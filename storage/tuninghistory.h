#pragma once

#include "storage/rememberedsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The last few distinct tunings of one device with the time each was last
// seen, newest first, so that a tuning replaced on purpose (a unit reset for
// a new wearer) or declined by mistake can still be put back. Pure: no
// Device, no timers.
class TuningHistory
{
public:
    // How many distinct tunings are kept per device.
    static constexpr int bound = 8;

    const std::vector<RememberedSettings> &tunings() const { return kept; }

    // A tuning seen at its `savedAt`. The same values seen before are one
    // tuning, dated when last seen; the oldest beyond the bound are dropped.
    void add(const RememberedSettings &tuning);

    QByteArray serialise() const;
    // Entries that are not whole tunings are left out.
    static TuningHistory parse(const QByteArray &text);

    // The history of the device with `address` in `folder`, beside its kept settings.
    static QString path(const QString &folder, const QString &address);
    static TuningHistory read(const QString &filePath);
    // Replaces the file in one step. Returns an empty text or why it failed.
    QString write(const QString &filePath) const;

private:
    std::vector<RememberedSettings> kept;
};

// What `earlier` holds that `now` does not, for the user, translated in the
// context "main": the first difference and how many more, "tremor filter 3,
// now 0; 3 more". Empty when they agree.
QString differenceSummary(const RememberedSettings &earlier, const RememberedSettings &now);
