/*
 * Loads and saves the user's named tunings as a single file, leaving the format to TuningDocument
 * and the file handling to DurableFile. An empty list from load() can mean no file, or one that
 * failed; only the problem text tells them apart.
 */
#include "storage/tuningstore.h"

#include "storage/durablefile.h"

#include <QDir>

namespace TuningStore {

QString path(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("tunings.json"));
}

Loaded load(const QString &filePath)
{
    const DurableFile file(filePath, TuningDocument::maxBytes);
    const DurableFile::Content content = file.read();
    if (content.kind == DurableFile::Content::Missing)
        return {};
    QString problem = content.problem;
    Loaded loaded;
    if (content.kind == DurableFile::Content::Read) {
        TuningDocument::Parsed parsed = TuningDocument::parse(content.bytes);
        if (parsed.error.isEmpty()) {
            loaded.tunings = std::move(parsed.tunings);
            return loaded;
        }
        problem = parsed.error;
    }
    // Reached by an unreadable file and by a refused one alike. An empty answer means it was not
    // moved, and load() still returns with the reason.
    const QString aside = file.keepAside();
    loaded.problem = problem + QStringLiteral("; ") +
                     (aside.isEmpty() ? QStringLiteral("it could not be moved aside")
                                      : QStringLiteral("moved to ") + aside);
    return loaded;
}

QString save(const QString &filePath, const QList<NamedTuning> &tunings)
{
    return DurableFile(filePath, TuningDocument::maxBytes)
        .write(TuningDocument::serialise(tunings));
}

} // namespace TuningStore
