/*
 * Runs the NamedTunings model against a unit made of two callbacks: one returns the fixture's
 * `current` values, the other records what the model asks to have written. The store lies in a
 * temporary folder shared by the whole run, and init() deletes it and resets the recorded state
 * before each test. To show that a change reached the disk, tests open a second model on the same
 * folder or load the store file directly. The recording callback never changes `current`, so a
 * test that needs the unit in another state sets it by hand.
 */
#include "device/namedtunings.h"
#include "storage/tuningstore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Values = TuningChanges::Values;
using Change = TuningChanges::Change;

// The given settings, the others at their starting values.
Values valuesWith(const QMap<Conf::Index, int> &given)
{
    // Entries are optional and start unset; the loop then fills one per row of the table, from
    // `given` or else from the row's initial value.
    Values values{};
    for (const Conf::Row &row : Conf::table)
        values[row.index] = given.value(row.index, row.initial);
    return values;
}

// Horizontal speed 50, tremor 0, buzzer on, worn on the right.
Values unitValues()
{
    // Expected texts and changes further down are built on these numbers: with the unit moved to
    // speed 60, going back to a tuning saved from here reads "Horizontal speed 60 → 50".
    return valuesWith({{Conf::SpeedH, 50},
                       {Conf::SpeedV, 40},
                       {Conf::Tremor, 0},
                       {Conf::DoubleClick, 30},
                       {Conf::Buzzer, 1},
                       {Conf::DoubleClickEnabled, 0},
                       {Conf::Gestures, 1},
                       {Conf::PowerSave, 2},
                       {Conf::VerticalDirection, 1}});
}

// Names come in row order, so comparing the list checks the sorting too.
QStringList namesOf(const NamedTunings &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), NamedTunings::NameRole).toString();
    return names;
}

// A file that cannot be opened gives a marker instead of empty bytes, so a missing file and an
// empty one compare as different.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A short write counts as a failure. The file is closed when the function returns, so the bytes
// are flushed before the model opens it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One tuning document with `tunings` (JSON objects) in it, format 1.
QByteArray documentWith(const QJsonArray &tunings, int format = 1)
{
    // The format number is a parameter only so that a test can write a version the model refuses.
    return QJsonDocument(QJsonObject{{"format", format}, {"tunings", tunings}}).toJson();
}

// A tuning's settings, each row of the table with `key` as given
// (undefined: left out).
QJsonObject settingsWith(const char *key, const QJsonValue &value)
{
    // The unit's values but for a faster horizontal speed and a tremor filter.
    Values start = unitValues();
    // These two differ from unitValues(), so an imported tuning has something to apply: speed 50 →
    // 60 and, unless the key is left out, tremor 0 → 3.
    start[Conf::SpeedH] = 60;
    start[Conf::Tremor] = 3;
    QJsonObject settings;
    // The dereference needs a value in every row, which valuesWith() guarantees; a row reset
    // beforehand must not get here.
    for (const Conf::Row &row : Conf::table)
        settings.insert(QLatin1String(row.documentName), *start[row.index]);
    if (value.isUndefined())
        settings.remove(QLatin1String(key));
    else
        settings.insert(QLatin1String(key), value);
    return settings;
}

QJsonObject tuningWith(const QString &name, const QJsonObject &settings)
{
    return QJsonObject{{"name", name}, {"settings", settings}};
}

} // namespace

// The named tunings' model, called as the page calls it, on a unit that is
// a plain set of values and a store in a folder of its own.
class NamedTuningsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // An entry without a value is a setting the unit lacks; Values{}, with none set, stands for no
    // unit loaded.
    Values current;
    // What the model asked the unit to write, one list per apply.
    QList<std::vector<Change>> applied;
    // Filled together with `applied`: the same position in both lists belongs to the same apply.
    QStringList appliedNames;

    // The callbacks capture the fixture, not a copy of the values, so a model already built sees
    // later changes to `current`. Applying only records: the differences remain until the test
    // changes `current` itself.
    NamedTunings::Unit unit()
    {
        return {[this] { return current; },
                [this](const QString &name, const std::vector<Change> &changes) {
                    appliedNames << name;
                    applied << changes;
                }};
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. Only the store
    // file is removed; import.json and the exported files stay in the folder and are overwritten
    // by the next test that writes them.
    void init()
    {
        QFile::remove(TuningStore::path(folder.path()));
        current = unitValues();
        applied.clear();
        appliedNames.clear();
    }

    // Each script runs on an empty store; the names listed after it, and
    // the same names read back from the file by a model started afresh.
    void editing_data()
    {
        // A step is a verb, one space and the rest of the line. "rename 0 Zoe" takes the row
        // number first, and rows are counted in the sorted list as it stands at that step.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("names");
        // Whether the last step was refused with a message.
        QTest::addColumn<bool>("refused");

        QTest::newRow("save") << QStringList{"save Anna, evenings"} << QStringList{"Anna, evenings"}
                              << false;
        QTest::newRow("sorted by name") << QStringList{"save Carl", "save Anna", "save Ben"}
                                        << QStringList{"Anna", "Ben", "Carl"} << false;
        // Only the first space separates the verb, so the model is given "  Anna  " with its
        // blanks and has to trim them itself.
        QTest::newRow("name trimmed")
            << QStringList{"save   Anna  "} << QStringList{"Anna"} << false;
        QTest::newRow("empty name refused") << QStringList{"save    "} << QStringList{} << true;
        // The second name is equal to the first only after trimming, so the test for a taken name
        // must come after the trim.
        QTest::newRow("taken name refused")
            << QStringList{"save Anna", "save Anna "} << QStringList{"Anna"} << true;
        QTest::newRow("rename sorts again") << QStringList{"save Anna", "save Ben", "rename 0 Zoe"}
                                            << QStringList{"Ben", "Zoe"} << false;
        QTest::newRow("rename to a taken name refused")
            << QStringList{"save Anna", "save Ben", "rename 0 Ben"} << QStringList{"Anna", "Ben"}
            << true;
        // The tuning being renamed must not count as the holder of the name, or keeping a name
        // would be refused.
        QTest::newRow("rename to its own name")
            << QStringList{"save Anna", "rename 0 Anna"} << QStringList{"Anna"} << false;
        QTest::newRow("delete") << QStringList{"save Anna", "save Ben", "remove 0"}
                                << QStringList{"Ben"} << false;
        QTest::newRow("delete undone") << QStringList{"save Anna", "save Ben", "remove 0", "undo"}
                                       << QStringList{"Anna", "Ben"} << false;
        // The first removal takes Anna and moves Ben up to row 0, the second takes Ben. One undo
        // brings back Ben, the last deleted, and Anna stays deleted.
        QTest::newRow("two deletes undone newest first")
            << QStringList{"save Anna", "save Ben", "remove 0", "remove 0", "undo"}
            << QStringList{"Ben"} << false;
        // An undo is not refused over a taken name: the restored tuning gets a number, and the one
        // saved meanwhile keeps its name.
        QTest::newRow("undone beside one saved meanwhile under its name")
            << QStringList{"save Anna", "remove 0", "save Anna", "undo"}
            << QStringList{"Anna", "Anna (2)"} << false;
        QTest::newRow("nothing to undo")
            << QStringList{"save Anna", "undo"} << QStringList{"Anna"} << false;
        QTest::newRow("no unit loaded")
            << QStringList{"unload", "save Anna"} << QStringList{} << true;
    }

    void editing()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        NamedTunings model(unit(), folder.path());
        // Only save and rename set this, so it holds the result of the last of them; a script
        // ending in remove or undo keeps the earlier result.
        bool ok = true;
        for (const QString &step : script) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString rest = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("save")) {
                ok = model.save(rest);
            } else if (verb == QLatin1String("rename")) {
                ok = model.rename(rest.section(QLatin1Char(' '), 0, 0).toInt(),
                                  rest.section(QLatin1Char(' '), 1));
            } else if (verb == QLatin1String("remove")) {
                model.remove(rest.toInt());
            } else if (verb == QLatin1String("undo")) {
                model.undoRemove();
            } else if (verb == QLatin1String("unload")) {
                current = Values{};
            }
        }
        // Checked for refused scripts as well: a refusal must leave the list as it was.
        QCOMPARE(namesOf(model), names);
        QCOMPARE(!ok, refused);
        if (refused)
            QVERIFY(!model.message().isEmpty());
        QCOMPARE(model.count(), names.size());
        // A new model on the same folder knows only what the file holds, so this fails if a step
        // changed the list in memory without storing it.
        QCOMPARE(namesOf(NamedTunings(unit(), folder.path())), names);
    }

    // A tuning keeps the values it was saved with, whatever the unit does later.
    void savedValuesAreKept()
    {
        {
            // The inner block destroys the model before the file is read, so the values compared
            // below can only come from the disk.
            NamedTunings model(unit(), folder.path());
            QVERIFY(model.save(QStringLiteral("Anna")));
        }
        const TuningStore::Loaded loaded = TuningStore::load(TuningStore::path(folder.path()));
        QCOMPARE(loaded.problem, QString());
        QCOMPARE(loaded.tunings.size(), 1);
        QVERIFY(loaded.tunings[0].values == unitValues());
    }

    // Deleted tunings form a stack and deletedName() shows its top, the one undoRemove() would
    // restore. Here Ben goes first and Anna second, so Anna is offered first, and once she is back
    // Ben is offered again.
    void deletedNameIsOffered()
    {
        NamedTunings model(unit(), folder.path());
        QSignalSpy deletedChanged(&model, &NamedTunings::deletedChanged);
        model.save(QStringLiteral("Anna"));
        model.save(QStringLiteral("Ben"));
        QCOMPARE(model.deletedName(), QString());
        model.remove(1);
        QCOMPARE(model.deletedName(), QStringLiteral("Ben"));
        model.remove(0);
        QCOMPARE(model.deletedName(), QStringLiteral("Anna"));
        QCOMPARE(model.undoRemove(), QStringLiteral("Anna"));
        QCOMPARE(model.deletedName(), QStringLiteral("Ben"));
        QVERIFY(model.save(QStringLiteral("Ben")));
        // The return value is the name given on restoring, which differs from the deleted one when
        // that name was taken meanwhile.
        QCOMPARE(model.undoRemove(), QStringLiteral("Ben (2)"));
        QCOMPARE(model.deletedName(), QString());
        QCOMPARE(model.undoRemove(), QString());
        // Two removals and two undos that restored something. The saves and the last undo, which
        // found nothing, must not signal.
        QCOMPARE(deletedChanged.count(), 4);
    }

    // The differences are shown first; applying writes only those, once.
    void applyWritesTheDifferencesOnly()
    {
        NamedTunings model(unit(), folder.path());
        QVERIFY(model.save(QStringLiteral("Anna")));
        current[Conf::SpeedH] = 60;
        current[Conf::Tremor] = 3;
        current[Conf::Buzzer] = 0;
        // The text reads from the unit's present value to the tuning's, and settings that agree
        // are left out. The buzzer is worded off and on instead of 0 and 1.
        QCOMPARE(model.differences(0),
                 QStringLiteral("Horizontal speed 60 → 50; tremor filter 3 → 0; buzzer off → on"));
        QVERIFY(model.apply(0));
        QCOMPARE(appliedNames, QStringList{"Anna"});
        QCOMPARE(applied.size(), 1);
        // A change holds the setting, the unit's value and the tuning's value, in that order:
        // speed goes from 60 to 50.
        QVERIFY((applied[0] == std::vector<Change>{{Conf::SpeedH, 60, 50},
                                                   {Conf::Tremor, 3, 0},
                                                   {Conf::Buzzer, 0, 1}}));
        // Nothing differs: nothing to write.
        current = unitValues();
        // The unit is put back by hand, since the recorded apply left `current` at 60, 3 and 0.
        // With no difference left, apply() returns false and does not call the unit.
        QCOMPARE(model.differences(0), QString());
        QVERIFY(!model.apply(0));
        // A unit without the wearing side keeps it unset.
        current[Conf::VerticalDirection].reset();
        // Speed is moved by one so that there is something to write. The tuning has a wearing side
        // and the unit has none, yet the list must hold the speed alone.
        current[Conf::SpeedV] = 41;
        QVERIFY(model.apply(0));
        QVERIFY((applied[1] == std::vector<Change>{{Conf::SpeedV, 41, 40}}));
        // No unit loaded: nothing to apply to.
        current = Values{};
        QVERIFY(!model.apply(0));
        // Four applies were asked for and two were refused; the refused ones must not have reached
        // the callback.
        QCOMPARE(applied.size(), 2);
    }

    // For a refused file the second column is a word the message must contain, in either case: the
    // setting's name in the document, or a word for what is wrong with the file.
    void import_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Empty: the file is good and its tunings are added.
        QTest::addColumn<QString>("fault");

        // The buzzer is already 1 in the unit's values, so this call changes nothing and gives a
        // complete, valid set.
        const QJsonObject good = settingsWith("buzzer", 1);
        // Ben comes before Anna in the file, so the expected order also shows that imported
        // tunings are sorted in.
        QTest::newRow("good") << documentWith({tuningWith("Ben", good), tuningWith("Anna", good)})
                              << QString();
        QTest::newRow("unknown format version")
            << documentWith({tuningWith("Ben", good)}, 2) << "format";
        // Written before a setting existed: the rest is the tuning.
        QTest::newRow("value missing")
            << documentWith({tuningWith("Ben", settingsWith("tremorFilter", QJsonValue::Undefined)),
                             tuningWith("Anna", good)})
            << QString();
        QTest::newRow("value out of range")
            << documentWith({tuningWith("Ben", settingsWith("tremorFilter", 9))}) << "tremorFilter";
        // The number 60 is accepted in the good rows; as a string it must be refused, not
        // converted.
        QTest::newRow("wrong type")
            << documentWith({tuningWith("Ben", settingsWith("horizontalSpeed", "60"))})
            << "horizontalSpeed";
        // The second tuning's fault costs the first one too.
        QTest::newRow("one bad among good")
            << documentWith({tuningWith("Ben", good),
                             tuningWith("Carl", settingsWith("performanceMode", 0))})
            << "performanceMode";
        // The length is given because the data ends in zero bytes, which building from a plain C
        // string would drop.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "text";
        // Two mebibytes of blanks must be refused for their size, and the message has to say so.
        QTest::newRow("too large") << QByteArray(2 * 1024 * 1024, ' ') << "large";
    }

    // A file is checked whole: a fault adds nothing, writes nothing and is
    // said in words naming it.
    void import()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fault);
        NamedTunings model(unit(), folder.path());
        // An Anna is stored first, so that the good files collide with a name and the bad ones
        // have a store they could damage.
        QVERIFY(model.save(QStringLiteral("Anna")));
        const QByteArray stored = contentOf(TuningStore::path(folder.path()));
        const QString path = folder.filePath(QStringLiteral("import.json"));
        QVERIFY(writeFile(path, file));

        const bool taken = model.importFrom(QUrl::fromLocalFile(path));
        QCOMPARE(taken, fault.isEmpty());
        if (fault.isEmpty()) {
            // The stored Anna keeps her name and the imported one becomes "Anna (2)". The row with
            // a missing value gives the same list, as a tuning that lacks a setting is still
            // taken.
            QCOMPARE(namesOf(model), (QStringList{"Anna", "Anna (2)", "Ben"}));
            QCOMPARE(namesOf(NamedTunings(unit(), folder.path())), namesOf(model));
            return;
        }
        QVERIFY2(model.message().contains(fault, Qt::CaseInsensitive), qPrintable(model.message()));
        QCOMPARE(namesOf(model), QStringList{"Anna"});
        // Compared byte for byte: a refused import must not rewrite the store, even with equal
        // content.
        QCOMPARE(contentOf(TuningStore::path(folder.path())), stored);
    }

    // A tuning without a setting leaves that setting as the unit has it.
    void applyLeavesWhatTheTuningLacks()
    {
        NamedTunings model(unit(), folder.path());
        const QString path = folder.filePath(QStringLiteral("import.json"));
        QVERIFY(writeFile(path, documentWith({tuningWith(
                                    "Ben", settingsWith("tremorFilter", QJsonValue::Undefined))})));
        QVERIFY(model.importFrom(QUrl::fromLocalFile(path)));
        // The tremor filter is absent from the text although the unit has a value for it: a
        // setting the tuning lacks is no difference, and the apply below writes the speed alone.
        QCOMPARE(model.differences(0), QStringLiteral("Horizontal speed 50 → 60"));
        QVERIFY(model.apply(0));
        QVERIFY((applied[0] == std::vector<Change>{{Conf::SpeedH, 50, 60}}));
    }

    void importOfAMissingFileSaysSo()
    {
        NamedTunings model(unit(), folder.path());
        QVERIFY(!model.importFrom(QUrl::fromLocalFile(folder.filePath("nowhere.json"))));
        QVERIFY(!model.message().isEmpty());
        QCOMPARE(model.count(), 0);
    }

    // What one model exports, another imports as it was: all, or one.
    void exportThenImport()
    {
        NamedTunings model(unit(), folder.path());
        QVERIFY(model.save(QStringLiteral("Anna, evenings")));
        // Ben differs from Anna in two ways, a speed of 77 and no wearing side, so the comparison
        // at the end can tell whether an unset value survives the export.
        current[Conf::SpeedH] = 77;
        current[Conf::VerticalDirection].reset();
        QVERIFY(model.save(QStringLiteral("Ben")));
        const QUrl all = QUrl::fromLocalFile(folder.filePath("all.json"));
        const QUrl one = QUrl::fromLocalFile(folder.filePath("one.json"));
        // A row of -1 exports all tunings; otherwise only the tuning at that row, here row 1, Ben.
        // Row 2 is past the end and is refused, and one.json must still hold Ben for the import
        // below.
        QVERIFY(model.exportTo(all, -1));
        QVERIFY(model.exportTo(one, 1));
        QVERIFY(!model.exportTo(one, 2));

        QTemporaryDir elsewhere;
        NamedTunings other(unit(), elsewhere.path());
        QVERIFY(other.importFrom(all));
        QCOMPARE(namesOf(other), (QStringList{"Anna, evenings", "Ben"}));
        // Ben is already there from the first file, so importing him again adds a numbered copy
        // and does not replace him.
        QVERIFY(other.importFrom(one));
        QCOMPARE(namesOf(other), (QStringList{"Anna, evenings", "Ben", "Ben (2)"}));
        const TuningStore::Loaded kept = TuningStore::load(TuningStore::path(elsewhere.path()));
        QCOMPARE(kept.problem, QString());
        QCOMPARE(kept.tunings.size(), 3);
        Values ben = unitValues();
        ben[Conf::SpeedH] = 77;
        ben[Conf::VerticalDirection].reset();
        // Covers both "Ben" and "Ben (2)": the copy must have the same values as the first, with
        // the wearing side still unset and not filled with a default.
        for (const NamedTuning &tuning : kept.tunings)
            QVERIFY(tuning.values == (tuning.name.startsWith("Ben") ? ben : unitValues()));
    }

    // A store the program cannot take is moved aside, not overwritten by the
    // next save.
    void unreadableStoreIsKeptAside()
    {
        const QString path = TuningStore::path(folder.path());
        // Valid up to where it breaks off, like a file cut short, so it cannot be parsed as a
        // whole.
        const QByteArray broken("{\"format\": 1, \"tunings\": [");
        QVERIFY(writeFile(path, broken));
        NamedTunings model(unit(), folder.path());
        QCOMPARE(model.count(), 0);
        // An unreadable store must not block saving: the model starts empty and takes new tunings.
        QVERIFY(model.save(QStringLiteral("Anna")));
        // Looked at after the save, when the store's own path already holds new content; the old
        // bytes must be unchanged under the added suffix.
        QCOMPARE(contentOf(path + QStringLiteral(".unreadable")), broken);
        QCOMPARE(namesOf(NamedTunings(unit(), folder.path())), QStringList{"Anna"});
    }
};

QTEST_GUILESS_MAIN(NamedTuningsTest)
#include "tst_namedtunings.moc"
