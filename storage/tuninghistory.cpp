/*
 * Keeps a short list of distinct tunings, newest first, and stores it as a JSON array. Order,
 * distinctness and the bound are all kept by add(), the one place that changes the list. parse()
 * passes each stored entry through it, so a file out of order or with repeats comes back sorted
 * and merged. The form of an entry is left to RememberedFile in both directions.
 */
#include "storage/tuninghistory.h"

#include "protocol/settingwords.h"
#include "storage/durablefile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Eight tunings of a few hundred bytes each; anything much larger is not ours.
constexpr qint64 maxHistorySize = 256 * 1024;

} // namespace

void TuningHistory::add(const RememberedSettings &tuning)
{
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const RememberedSettings &t) {
        // Only the values decide; the time and the applied name may differ.
        return t.values == tuning.values;
    });
    RememberedSettings entry = tuning;
    if (same != kept.end()) {
        // The later time wins: a tuning held from 12:00 and added again with 10:00 stays at 12:00.
        // Read before the erase, which invalidates `same`.
        entry.savedAt = std::max(same->savedAt, tuning.savedAt);
        kept.erase(same);
    }
    // The first strictly older entry, so equal times go behind those already held: adding 3 to 5,
    // 3, 1 puts it before the 1. An entry older than a full list lands at its end and is cut off
    // below.
    const auto place = std::find_if(kept.begin(), kept.end(), [&](const RememberedSettings &t) {
        return t.savedAt < entry.savedAt;
    });
    kept.insert(place, entry);
    if (kept.size() > std::size_t(bound))
        kept.resize(bound);
}

// An array of entries, each in the form of a device's kept-settings file.
QByteArray TuningHistory::serialise() const
{
    QJsonArray entries;
    for (const RememberedSettings &tuning : kept)
        entries.append(QJsonDocument::fromJson(RememberedFile::serialise(tuning)).object());
    return QJsonDocument(entries).toJson(QJsonDocument::Indented);
}

TuningHistory TuningHistory::parse(const QByteArray &text)
{
    TuningHistory history;
    // Text that is not a JSON array gives an empty array, and so an empty history.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    for (const QJsonValue &entry : document.array()) {
        if (!entry.isObject())
            continue;
        const RememberedFile::Loaded loaded =
            RememberedFile::parse(QJsonDocument(entry.toObject()).toJson());
        if (loaded.kind == RememberedFile::Loaded::Found)
            history.add(loaded.settings);
    }
    return history;
}

QString TuningHistory::path(const QString &folder, const QString &address)
{
    QString kept = RememberedFile::path(folder, address);
    // "F412FA6C3B01.json" becomes "F412FA6C3B01.history.json".
    kept.chop(int(qstrlen(".json")));
    return kept + QStringLiteral(".history.json");
}

// Read and written like a device's kept-settings file: replaced whole or not
// at all, and never read through a link or from a FIFO.
TuningHistory TuningHistory::read(const QString &filePath)
{
    const DurableFile::Content content = DurableFile(filePath, maxHistorySize).read();
    return content.kind == DurableFile::Content::Read ? parse(content.bytes) : TuningHistory();
}

QString TuningHistory::write(const QString &filePath) const
{
    return DurableFile(filePath, maxHistorySize).write(serialise());
}

QString differenceSummary(const RememberedSettings &earlier, const RememberedSettings &now)
{
    QString first;
    int more = 0;
    for (const Conf::Row &row : Conf::table) {
        const std::optional<int> &was = earlier.values[row.index];
        const std::optional<int> &is = now.values[row.index];
        // A value unknown on either side is not counted as a difference.
        if (!was || !is || was == is)
            continue;
        if (!first.isEmpty()) {
            ++more;
            continue;
        }
        first = QCoreApplication::translate("main", "%1 %2, now %3")
                    .arg(Conf::nameWords(row.index),
                         Conf::valueWords(row.index, *was), Conf::valueWords(row.index, *is));
    }
    // With three differences the first is put into words and `more` is 2; with none, `first` is
    // still empty.
    if (more == 0)
        return first;
    return QCoreApplication::translate("main", "%1; %2 more").arg(first).arg(more);
}
