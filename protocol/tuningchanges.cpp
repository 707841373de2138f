/*
 * Compares two sets of optional values through the settings table, then words the differences as
 * one sentence. The index in each change links the steps: it picks the values here and the name
 * and wording in Conf.
 */
#include "protocol/tuningchanges.h"

#include "protocol/settingwords.h"

#include <QCoreApplication>
#include <QStringList>

namespace TuningChanges {

std::vector<Change> between(const Values &now, const Values &wanted)
{
    std::vector<Change> changes;
    for (const Conf::Row &row : Conf::table) {
        const std::optional<int> &is = now[row.index];
        const std::optional<int> &want = wanted[row.index];
        // Both sides hold a value by the last test, so it compares the numbers: 50 and 60 give a
        // change, 50 and nothing gives none.
        if (is && want && is != want)
            changes.push_back({row.index, *is, *want});
    }
    return changes;
}

QString describe(const std::vector<Change> &changes)
{
    QStringList parts;
    for (const Change &change : changes)
        parts << QCoreApplication::translate("main", "%1 %2 → %3")
                     .arg(Conf::nameWords(change.index),
                          Conf::valueWords(change.index, change.from),
                          Conf::valueWords(change.index, change.to));
    // Only the first letter of the joined text is raised, and an empty list has no first letter to
    // touch.
    QString text = parts.join(QCoreApplication::translate("main", "; "));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace TuningChanges
