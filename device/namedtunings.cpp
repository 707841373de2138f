/*
 * Keeps a sorted list of named value sets as a flat Qt model and mirrors it to one file. The
 * constructor loads the list; save, rename, remove, undoRemove and importFrom alter it and end in
 * changed(), which sorts, resets the model and writes the file. The loaded device is reached
 * through the two functions of Unit: values() is read for saving and comparing, apply() gets the
 * differences to write. Operations that report an outcome set the message before they call
 * changed(), so that a failed write can replace it.
 */
#include "device/namedtunings.h"

#include "device/device.h"
#include "device/pageundo.h"
#include "device/settingsmemory.h"
#include "storage/durablefile.h"
#include "storage/tuningstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A name is one line a person typed.
constexpr int maxNameLength = 200;

bool sortsBefore(const NamedTuning &a, const NamedTuning &b)
{
    // Different names can rank equal in the locale's order; the plain comparison then decides, so
    // that the order does not vary from one sort to the next.
    const int order = QString::localeAwareCompare(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
}

bool hasEveryRequired(const TuningChanges::Values &values)
{
    // A single missing required value fails the whole set. This is also how save() notices that no
    // unit is loaded, since the values are then all empty.
    return std::all_of(std::begin(Conf::table), std::end(Conf::table), [&](const Conf::Row &row) {
        return row.optional || values[row.index].has_value();
    });
}

// The chosen file in its folder as the folder really is: a file is written
// beside its final place, in a folder that is not a link.
QString exportPath(const QUrl &file)
{
    const QFileInfo info(file.toLocalFile());
    // Only the folder's links are resolved; the file name is added as it was given. The result is
    // empty for a folder that does not exist, hence the fallback to the plain absolute path.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

NamedTunings::Unit NamedTunings::loadedUnit(Device &device, SettingsMemory &memory, PageUndo &undo)
{
    // The functions below hold references, so the device, the memory and the undo must outlive
    // whatever keeps this unit.
    Unit unit;
    unit.values = [&device, &memory]() -> TuningChanges::Values {
        return device.isLoadDone() ? memory.deviceValues().values : TuningChanges::Values{};
    };
    unit.apply = [&memory, &undo](const QString &name,
                                  const std::vector<TuningChanges::Change> &changes) {
        std::vector<UndoStack::Step> steps;
        for (const TuningChanges::Change &change : changes)
            steps.push_back({change.index, change.from, change.to});
        undo.writeTogether(name, steps);
        memory.noteApplied(name);
    };
    return unit;
}

NamedTunings::NamedTunings(Unit unit, const QString &folder)
    : unit(std::move(unit)), filePath(TuningStore::path(folder))
{
    TuningStore::Loaded loaded = TuningStore::load(filePath);
    if (!loaded.problem.isEmpty())
        qWarning("named tunings ignored: %s: %s", qPrintable(filePath), qPrintable(loaded.problem));
    tunings = std::move(loaded.tunings);
    std::sort(tunings.begin(), tunings.end(), sortsBefore);
}

int NamedTunings::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : int(tunings.size());
}

QVariant NamedTunings::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= tunings.size())
        return {};
    if (role == NameRole || role == Qt::DisplayRole)
        return tunings[index.row()].name;
    return {};
}

QString NamedTunings::deletedName() const
{
    // The name undoRemove() starts from next; it may come back with a number added.
    return deleted.isEmpty() ? QString() : deleted.constLast().name;
}

void NamedTunings::setMessage(const QString &text)
{
    lastMessage = text;
    emit messageChanged();
}

QString NamedTunings::nameProblem(const QString &name, int exceptRow) const
{
    if (name.isEmpty())
        return QCoreApplication::translate("main", "A tuning needs a name.");
    // QString counts UTF-16 units, so a character outside the basic plane, such as an emoji, uses
    // up two of the 200.
    if (name.size() > maxNameLength || name.contains(QLatin1Char('\n')))
        return QCoreApplication::translate(
            "main", "A tuning's name is one line of at most 200 characters.");
    // rename() passes its own row, so a tuning may keep its name; save() passes -1, which exempts
    // no row.
    const int taken = rowOf(name);
    if (taken >= 0 && taken != exceptRow)
        return QCoreApplication::translate("main", "A tuning named \"%1\" exists already.")
            .arg(name);
    return {};
}

QString NamedTunings::freeName(const QString &name) const
{
    QString free = name;
    // The number goes on the original name each time, so suffixes do not pile up: with "Anna" and
    // "Anna (2)" taken, the result is "Anna (3)".
    for (int number = 2; rowOf(free) >= 0; ++number)
        free = QStringLiteral("%1 (%2)").arg(name).arg(number);
    return free;
}

int NamedTunings::rowOf(const QString &name) const
{
    // The match is exact, so "Anna" and "anna" are two names.
    for (int row = 0; row < tunings.size(); ++row) {
        if (tunings[row].name == name)
            return row;
    }
    return -1;
}

void NamedTunings::changed()
{
    // A new or changed name can land anywhere in the order, so the whole model is reset; row
    // numbers obtained earlier may point to other tunings afterwards.
    beginResetModel();
    std::sort(tunings.begin(), tunings.end(), sortsBefore);
    endResetModel();
    emit countChanged();
    const QString problem = TuningStore::save(filePath, tunings);
    if (!problem.isEmpty()) {
        qWarning("named tunings cannot be kept: %s", qPrintable(problem));
        // Takes the place of the message set just before, such as "Saved ...". The list in memory
        // keeps the change all the same.
        setMessage(
            QCoreApplication::translate(
                "main", "The tunings could not be written to %1; the last saved copy is kept.")
                .arg(QDir::toNativeSeparators(filePath)));
    }
}

bool NamedTunings::save(const QString &name)
{
    const QString trimmed = name.trimmed();
    // Read once, so that the values checked below are the very ones stored.
    const TuningChanges::Values values = unit.values();
    QString problem = nameProblem(trimmed, -1);
    if (problem.isEmpty() && !hasEveryRequired(values))
        problem =
            QCoreApplication::translate("main", "No Vuno X is loaded to take the tuning from.");
    if (!problem.isEmpty()) {
        setMessage(problem);
        return false;
    }
    tunings.append({trimmed, values});
    setMessage(QCoreApplication::translate("main", "Saved \"%1\".").arg(trimmed));
    changed();
    return true;
}

bool NamedTunings::rename(int row, const QString &name)
{
    if (row < 0 || row >= tunings.size())
        return false;
    const QString trimmed = name.trimmed();
    if (const QString problem = nameProblem(trimmed, row); !problem.isEmpty()) {
        setMessage(problem);
        return false;
    }
    tunings[row].name = trimmed;
    setMessage(QString());
    changed();
    return true;
}

void NamedTunings::remove(int row)
{
    if (row < 0 || row >= tunings.size())
        return;
    // Deleted tunings are held in memory only: the file written by changed() no longer has them,
    // so a delete can be taken back only while this object lives.
    deleted.append(tunings.takeAt(row));
    emit deletedChanged();
    setMessage(QString());
    changed();
}

QString NamedTunings::undoRemove()
{
    if (deleted.isEmpty())
        return {};
    NamedTuning tuning = deleted.takeLast();
    // A tuning saved meanwhile under the same name is kept too.
    tuning.name = freeName(tuning.name);
    tunings.append(tuning);
    emit deletedChanged();
    changed();
    // May differ from the deleted name, for example "Anna (2)" when "Anna" was saved again
    // meanwhile; the row is found by this name, as sorting has placed it.
    return tuning.name;
}

QString NamedTunings::differences(int row) const
{
    if (row < 0 || row >= tunings.size())
        return {};
    return TuningChanges::describe(TuningChanges::between(unit.values(), tunings[row].values));
}

bool NamedTunings::apply(int row)
{
    if (row < 0 || row >= tunings.size())
        return false;
    const std::vector<TuningChanges::Change> changes =
        TuningChanges::between(unit.values(), tunings[row].values);
    // False here means that nothing differs: no undo step is made and the tuning's name is not
    // noted.
    if (changes.empty())
        return false;
    unit.apply(tunings[row].name, changes);
    return true;
}

bool NamedTunings::exportTo(const QUrl &file, int row)
{
    if (row < -1 || row >= tunings.size() || !file.isLocalFile())
        return false;
    // Row -1 stands for the whole list; lower numbers were refused above.
    const QList<NamedTuning> chosen = row < 0 ? tunings : QList<NamedTuning>{tunings[row]};
    const QString path = exportPath(file);
    const QString problem =
        DurableFile(path, TuningDocument::maxBytes).write(TuningDocument::serialise(chosen));
    if (!problem.isEmpty()) {
        qWarning("tunings not exported: %s", qPrintable(problem));
        setMessage(QCoreApplication::translate("main", "The tunings could not be written to %1.")
                       .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    setMessage(QCoreApplication::translate("main", "Exported %n tuning(s) to %1.", nullptr,
                                           int(chosen.size()))
                   .arg(QDir::toNativeSeparators(path)));
    return true;
}

bool NamedTunings::importFrom(const QUrl &file)
{
    if (!file.isLocalFile())
        return false;
    const TuningDocument::Parsed parsed = TuningDocument::read(file.toLocalFile());
    // An error stops the import before the list is touched, so no part of the file is taken.
    if (!parsed.error.isEmpty()) {
        setMessage(parsed.error);
        return false;
    }
    for (NamedTuning tuning : parsed.tunings) {
        tuning.name = freeName(tuning.name);
        // Appended before the next one is named, so that two equal names within the file are told
        // apart as well.
        tunings.append(tuning);
    }
    setMessage(QCoreApplication::translate("main", "Imported %n tuning(s).", nullptr,
                                           int(parsed.tunings.size())));
    changed();
    return true;
}
