/*
 * Tests each piece of data on its own and appends a translated phrase for it, so that an absent
 * one leaves no empty entry.
 */
#include "device/rememberedline.h"

#include <QCoreApplication>

QStringList rememberedLine(const RememberedUnit &unit, const QString &appliedTuning,
                           const QDateTime &now, const QLocale &locale)
{
    QStringList parts;
    // Asks whether there is a reading, not how high it is: 0 is shown too.
    if (unit.battery)
        parts << QCoreApplication::translate("main", "Battery %1\u00a0%").arg(*unit.battery);
    if (unit.lastUsed.isValid()) {
        // Both times are made local before their days are compared: two hours ahead of UTC, 23:30
        // UTC already belongs to the next day.
        const QDateTime used = unit.lastUsed.toLocalTime();
        // Within today the hour tells more than the date.
        if (used.date() == now.toLocalTime().date())
            parts << QCoreApplication::translate("main", "last used today %1")
                         .arg(locale.toString(used.time(), QLocale::ShortFormat));
        else
            parts << QCoreApplication::translate("main", "last used %1")
                         .arg(locale.toString(used.date(), QLocale::ShortFormat));
    }
    if (!appliedTuning.isEmpty())
        parts << QCoreApplication::translate("main", "tuning “%1”").arg(appliedTuning);
    return parts;
}
