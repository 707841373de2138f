#pragma once

#include "storage/rememberedsettings.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

// What the list of units says of a unit this computer has used, part by part
// so that the row can show them on one line and a screen reader hear them as
// a phrase: "Battery 62 %", then "last used today 14:05" (a day before
// today: "last used 14/12/2026"), then "tuning “Anna, evenings”" for the
// named tuning last applied to it, each only when known. Nothing for a unit
// never seen. Dates and times in `locale`'s short formats.
QStringList rememberedLine(const RememberedUnit &unit, const QString &appliedTuning,
                           const QDateTime &now, const QLocale &locale);
