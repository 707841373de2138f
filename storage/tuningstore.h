#pragma once

#include "storage/tuningdocument.h"

#include <QList>
#include <QString>

// The user's named tunings: one tuning document in the program's
// configuration folder, replaced whole on each change.
namespace TuningStore {

// "tunings.json" in `folder`.
QString path(const QString &folder);

struct Loaded
{
    QList<NamedTuning> tunings;
    // Empty when the file was good or there was none; else why it was not
    // taken and where it was moved, for the log.
    QString problem;
};

// Only a regular file is read, checked whole as an imported file is. A file
// that fails is moved aside (one copy, replacing an earlier one), so that
// the next save does not lose what was in it.
Loaded load(const QString &filePath);
// Replaces the file at once or not at all; returns an empty text or why it failed.
QString save(const QString &filePath, const QList<NamedTuning> &tunings);

} // namespace TuningStore
