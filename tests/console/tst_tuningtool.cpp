/*
 * Runs the vuno-conf executable against an emulated room of units, then checks its exit code and
 * texts, the commands a unit received and the values it holds afterwards. Expected results come
 * from UnitValues lists: `withValues` puts them on the emulated units, while `shown` and
 * `changesPrinted` turn them into the text the tool should print. A `_data` slot supplies rows to
 * the slot of the same name, which starts a new stack per row. The exit codes expected are 0 for
 * success, 2 for no unit, 9 for several, 10 for a setting not taken or confirmed, and 11 for an
 * unusable file.
 */
#include "emulatedstack.h"
#include "model/vunofirmware.h"
#include "storage/tuningdocument.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both addresses go into patterns unescaped, which works because letters, digits and colons have
// no special meaning there.
const QString annaAddress = QStringLiteral("F4:12:FA:6C:3B:01");
const QString benAddress = QStringLiteral("F4:12:FA:6C:3B:02");

// A unit's values, one per row of the settings table in its order; -1 where
// the unit does not offer the setting.
using UnitValues = QList<int>;

// The given settings, the others at the factory's values.
UnitValues tunedAs(const QMap<Conf::Index, int> &given)
{
    // The factory map is keyed by the unit's setting id and `given` by the table index, so a row
    // is looked up by both: Tremor first in `given`, then under id 29.
    const QMap<int, int> factory = VunoFirmware::factorySettings();
    UnitValues values;
    // Values are appended in table order but read elsewhere as values[row.index], so the rows must
    // stand in the order of their indices, from 0 without gaps.
    for (const Conf::Row &row : Conf::table)
        values << given.value(row.index, factory.value(row.id, -1));
    return values;
}

// `values` with some of them changed.
UnitValues changed(UnitValues values, const QMap<Conf::Index, int> &changes)
{
    // The list came by value, so the caller's stays as it is. A key must be an index the list
    // already has, since operator[] does not grow a QList.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values[it.key()] = it.value();
    return values;
}

// Anna's unit: every setting but the tremor filter away from the factory
// values; Ben's is tuned otherwise.
const UnitValues annaValues = tunedAs({{Conf::SpeedH, 60},
                                       {Conf::SpeedV, 45},
                                       {Conf::Tremor, 0},
                                       {Conf::DoubleClick, 70},
                                       {Conf::Buzzer, 0},
                                       {Conf::DoubleClickEnabled, 1},
                                       {Conf::Gestures, 0},
                                       {Conf::PowerSave, 2},
                                       {Conf::VerticalDirection, 1}});
// All nine values differ from Anna's, so importing her tuning has to change each of them, and
// reaching the wrong unit cannot go unnoticed.
const UnitValues benValues = tunedAs({{Conf::SpeedH, 30},
                                      {Conf::SpeedV, 30},
                                      {Conf::Tremor, 2},
                                      {Conf::DoubleClick, 40},
                                      {Conf::Buzzer, 1},
                                      {Conf::DoubleClickEnabled, 0},
                                      {Conf::Gestures, 1},
                                      {Conf::PowerSave, 3},
                                      {Conf::VerticalDirection, 0}});

// What --show prints for a unit: "name=value" a line in the table's order,
// none for a setting the unit does not offer.
QString shown(const UnitValues &values)
{
    QString text;
    for (const Conf::Row &row : Conf::table) {
        // 0 is a real value and is printed, as in "buzzer=0" for Anna; a negative one marks a
        // missing setting.
        if (values[row.index] >= 0)
            text += QStringLiteral("%1=%2\n")
                        .arg(QLatin1String(row.documentName))
                        .arg(values[row.index]);
    }
    return text;
}

// This has to stay below annaValues, because constants in one source file are initialised from top
// to bottom.
const QString annaShown = shown(annaValues);

// What --set and --import print for the changes from `before` to `after`.
QString changesPrinted(const UnitValues &before, const UnitValues &after)
{
    QString text;
    for (const Conf::Row &row : Conf::table) {
        // Equal values give no line. A -1 is not skipped as in `shown` but would be printed as a
        // number, so both lists should offer the settings compared.
        if (before[row.index] != after[row.index])
            text += QStringLiteral("%1 %2 -> %3\n")
                        .arg(QLatin1String(row.documentName))
                        .arg(before[row.index])
                        .arg(after[row.index]);
    }
    return text;
}

// Sets the values on the unit added last, so it must follow that unit's vuno() call and come
// before the next one. For a missing setting, call withoutSetting() afterwards.
Scenario &withValues(Scenario &scenario, const UnitValues &values)
{
    for (const Conf::Row &row : Conf::table)
        scenario.setting(row.id, values[row.index]);
    return scenario;
}

Scenario annaUnit()
{
    Scenario scenario = Scenario().vuno(annaAddress);
    // The reference returned is to the local scenario; returning by value copies it before the
    // local is gone.
    return withValues(scenario, annaValues);
}

// Anna's and Ben's units, neither held by the system.
Scenario twoUnits()
{
    // Ben's unit is added last, which also makes it the one that a later heldBySystem() marks.
    Scenario scenario = annaUnit();
    scenario.vuno(benAddress);
    return withValues(scenario, benValues);
}

// VUNO_CONF_PATH has to be a string literal, since QStringLiteral takes nothing else.
ToolRun runConf(const EmulatedStack &stack, const QStringList &arguments)
{
    return runTool(QStringLiteral(VUNO_CONF_PATH), stack, arguments);
}

// The "set" commands the unit received, in order.
QStringList sets(const EmulatedStack &stack, const QString &address)
{
    // The caret ties the match to the start of a command, so reads drop out and the sets keep
    // their order for a list comparison.
    return stack.writes(address).filter(QRegularExpression(QStringLiteral("^set ")));
}

// Asks the emulated unit, not the tool's output, so a change that was printed but never arrived is
// noticed. A setting the unit lacks becomes -1, which lets whole lists be compared.
UnitValues valuesOn(EmulatedStack &stack, const QString &address)
{
    UnitValues values;
    for (const Conf::Row &row : Conf::table)
        values << stack.setting(address, row.id).value_or(-1);
    return values;
}

// How a run differs from its expected code, output and errors (a pattern;
// empty: nothing); empty when it does not.
QString mismatch(const ToolRun &run, int code, const QString &output, const QString &errors)
{
    // An empty pattern would match any text, so it is handled apart. A pattern with ^ but no $
    // checks just how the message begins.
    const bool errorsMatch =
        errors.isEmpty() ? run.err.isEmpty() : QRegularExpression(errors).match(run.err).hasMatch();
    if (run.exitCode == code && run.out == output && errorsMatch)
        return {};
    // Both texts go in through one arg call, so a "%4" within the output is not mistaken for the
    // place of the errors.
    return QStringLiteral("exit %1 (expected %2)\nout: %3\nerr: %4")
        .arg(run.exitCode)
        .arg(code)
        .arg(run.out, run.err);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A partial write counts as failure. The file closes when `file` goes out of scope, before the
    // tool opens it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Test columns carry a Scenario in a QVariant, and the macro has to stand at global scope.
// UnitValues needs none, as Qt handles a QList of int itself.
Q_DECLARE_METATYPE(Scenario)

// The options on a unit's tuning, run as a script runs them against the
// emulated room: what each prints, what reaches the unit, and the exit code.
class TuningToolTest : public QObject
{
    Q_OBJECT

private slots:
    void show_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors"); // pattern; empty: nothing

        QTest::newRow("one unit") << annaUnit() << QStringList{"--show"} << 0 << annaShown
                                  << QString();
        Scenario older = annaUnit();
        // 35 is the id of the row printed as wearingSide; the expected text loses that line
        // instead of showing -1.
        older.withoutSetting(35);
        QTest::newRow("unit without a wearing side")
            << older << QStringList{"--show"} << 0
            << shown(changed(annaValues, {{Conf::VerticalDirection, -1}})) << QString();
        QTest::newRow("two units, none held")
            << twoUnits() << QStringList{"--show"} << 9 << QString()
            << "^vuno-conf: several Vuno X are in range \\(" + annaAddress + ", " + benAddress +
                   "\\); name one with --address\\n$";
        // The address comes in small letters and ahead of --show, so neither its case nor the
        // order of the options may matter.
        QTest::newRow("two units, one named")
            << twoUnits() << QStringList{"--address", benAddress.toLower(), "--show"} << 0
            << shown(benValues) << QString();
        QTest::newRow("named unit not in range")
            << twoUnits() << QStringList{"--show", "--address", "C0:FF:EE:00:00:09"} << 2
            << QString() << QStringLiteral("^vuno-conf: no Vuno X at C0:FF:EE:00:00:09\\n$");
        Scenario held = twoUnits();
        // This marks Ben's unit. A bare --show then prints its values with exit code 0, where the
        // same room with no unit held gives 9.
        held.heldBySystem();
        QTest::newRow("the held unit is meant")
            << held << QStringList{"--show"} << 0 << shown(benValues) << QString();
        // A named address outranks the held unit: the values must be Anna's although the system
        // holds Ben's.
        QTest::newRow("a unit named besides the held one")
            << held << QStringList{"--show", "--address", annaAddress} << 0 << annaShown
            << QString();
        QTest::newRow("no unit") << Scenario() << QStringList{"--show"} << 2 << QString()
                                 << QStringLiteral("^vuno-conf: Could not find Vuno X\\n$");
    }

    // The documented form of --show, line by line.
    void showPrintsNameEqualsValue()
    {
        // `shown` takes its names from Conf::table, so a name changed there would alter the
        // expected text too. The literals here would not follow it.
        EmulatedStack stack;
        QVERIFY2(stack.start(annaUnit()), qPrintable(stack.errorString()));
        const ToolRun run = runConf(stack, {"--show"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("horizontalSpeed=60\nverticalSpeed=45\n"
                                                   "tremorFilter=0\ndoubleClickDelay=70\n")),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("\nperformanceMode=2\nwearingSide=1\n")),
                 qPrintable(run.out));
    }

    void show()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QString, errors);

        EmulatedStack stack;
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        const QString unexpected = mismatch(runConf(stack, arguments), code, output, errors);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        // Showing writes nothing but the reads.
        QCOMPARE(sets(stack, annaAddress), QStringList());
        // Both units are checked in each row; for one that is not in the room the list is expected
        // to be empty as well.
        QCOMPARE(sets(stack, benAddress), QStringList());
    }

    // A command in `written` is "set", the setting's id and the value: 28 is the vertical speed,
    // 29 the tremor filter, 31 the buzzer, 33 gestures and 35 the wearing side. `after` is the
    // unit's whole state, which stays unchanged where a command fails.
    void set_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors"); // pattern; empty: nothing
        QTest::addColumn<QString>("unit");   // the unit written to
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<UnitValues>("after");

        QTest::newRow("confirmed")
            << annaUnit() << QStringList{"--set", "tremorFilter=3", "buzzer=1"} << 0
            << "tremorFilter 0 -> 3\nbuzzer 0 -> 1\n"
            << QString() << annaAddress << QStringList{"set 29 3", "set 31 1"}
            << changed(annaValues, {{Conf::Tremor, 3}, {Conf::Buzzer, 1}});
        // A value the unit holds already is not written again.
        QTest::newRow("one held already")
            << annaUnit() << QStringList{"--set", "horizontalSpeed=60", "gestures=1"} << 0
            << "gestures 0 -> 1\n"
            << QString() << annaAddress << QStringList{"set 33 1"}
            << changed(annaValues, {{Conf::Gestures, 1}});
        Scenario refusing = annaUnit();
        // The fault is keyed by the full command text, so id and value must match the arguments of
        // its row. The command still counts as written, yet the unit keeps 0 and no change is
        // printed.
        refusing.commandFault("set 29 3", {{"status", 2}});
        QTest::newRow("refused with a bare status")
            << refusing << QStringList{"--set", "tremorFilter=3"} << 10 << QString()
            << QStringLiteral("^vuno-conf: The Vuno X did not take the new tremor filter "
                              "setting; it stays at 0\\.\\n$")
            << annaAddress << QStringList{"set 29 3"} << annaValues;
        Scenario older = annaUnit();
        // The command is expected to go out even so and to fail at the unit; -1 in `after` means
        // the attempt must not create the setting.
        older.withoutSetting(35);
        QTest::newRow("a setting the unit does not offer")
            << older << QStringList{"--set", "wearingSide=0"} << 10 << QString()
            << QStringLiteral("^vuno-conf: The Vuno X did not take the new usage side setting")
            << annaAddress << QStringList{"set 35 0"}
            << changed(annaValues, {{Conf::VerticalDirection, -1}});
        Scenario unconfirmed = annaUnit();
        // With -1 the confirmation never comes, so the tool has to give up waiting. Its message
        // says "did not confirm" where a refusal says "did not take", and the unit still holds 45.
        unconfirmed.commandFault("set 28 50", {{"ackDelayMs", -1}});
        QTest::newRow("never confirmed")
            << unconfirmed << QStringList{"--set", "verticalSpeed=50"} << 10 << QString()
            << QStringLiteral("^vuno-conf: The Vuno X did not confirm the new vertical speed "
                              "setting")
            << annaAddress << QStringList{"set 28 50"} << annaValues;
        QTest::newRow("to the unit named")
            << twoUnits() << QStringList{"--address", benAddress, "--set", "tremorFilter=4"} << 0
            << "tremorFilter 2 -> 4\n"
            << QString() << benAddress << QStringList{"set 29 4"}
            << changed(benValues, {{Conf::Tremor, 4}});
        // The choice of unit fails before any write. With Ben's as `unit`, the check on the other
        // unit in `set` covers Anna's.
        QTest::newRow("several units, none named")
            << twoUnits() << QStringList{"--set", "tremorFilter=4"} << 9 << QString()
            << QStringLiteral("^vuno-conf: several Vuno X are in range") << benAddress
            << QStringList() << benValues;
    }

    void set()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(QString, unit);
        QFETCH(QStringList, written);
        QFETCH(UnitValues, after);

        EmulatedStack stack;
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        const QString unexpected = mismatch(runConf(stack, arguments), code, output, errors);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        // Commands and values are compared separately because a refused setting leaves a command
        // without a change: "set 29 3" was received, but the value is still 0.
        QCOMPARE(sets(stack, unit), written);
        QCOMPARE(valuesOn(stack, unit), after);
        // The other unit in the room is never touched.
        const QString other = unit == annaAddress ? benAddress : annaAddress;
        QCOMPARE(sets(stack, other), QStringList());
        // No option ever resets.
        QVERIFY(!stack.writes(unit).contains(QStringLiteral("reset")));
    }

    // At exit the tool closes a link it opened, and leaves up a link that the
    // system held before it came (the user's pointer).
    void linkOwnership_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("own") << false;
        QTest::newRow("held") << true;
    }

    void linkOwnership()
    {
        QFETCH(bool, held);
        Scenario scenario = annaUnit();
        if (held)
            scenario.heldBySystem();
        EmulatedStack stack;
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        // 2 differs from Anna's 0, so the run has a real write to do over the link; a value
        // already held would be skipped.
        const ToolRun run = runConf(stack, {"--set", "tremorFilter=2"});
        QCOMPARE(run.exitCode, 0);
        verifyLinkLeftAsFound(stack, held);
    }

    // Anna's tuning goes to a file and from it onto Ben's unit: only what
    // differs is written, and a second import finds nothing to write.
    void exportThenImport()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("anna.json"));
        // One stack serves all three runs, so the second import meets what the first one wrote.
        EmulatedStack stack;
        QVERIFY2(stack.start(twoUnits()), qPrintable(stack.errorString()));

        const ToolRun exported = runConf(stack, {"--export", file, "--address", annaAddress});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.out, QString());
        QCOMPARE(exported.err, QString());
        const TuningDocument::Parsed parsed = TuningDocument::read(file);
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.tunings.size(), 1);
        QCOMPARE(parsed.tunings[0].name, "Vuno X " + annaAddress);
        // Values in a tuning are optional, so a setting left out of the file fails here instead of
        // passing as some number.
        for (int i = 0; i < Conf::Count; ++i)
            QCOMPARE(parsed.tunings[0].values[i], std::optional<int>(annaValues[i]));

        const ToolRun imported = runConf(stack, {"--import", file, "--address", benAddress});
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.out, changesPrinted(benValues, annaValues));
        // These literal lines pin names and order, which `changesPrinted` takes from the table and
        // so cannot check by itself.
        QVERIFY(imported.out.startsWith(
            QStringLiteral("horizontalSpeed 30 -> 60\nverticalSpeed 30 -> 45\n")));
        QVERIFY(imported.out.contains(QStringLiteral("\nwearingSide 0 -> 1\n")));
        QCOMPARE(valuesOn(stack, benAddress), annaValues);

        const ToolRun again = runConf(stack, {"--address", benAddress, "--import", file});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, QString());
        // The commands counted are those of both imports, the lines those of the first. Nine
        // differing values give nine of each, and any write by the second import would break the
        // match.
        QCOMPARE(sets(stack, benAddress).size(), imported.out.count(u'\n'));
        QCOMPARE(sets(stack, annaAddress), QStringList());
    }

    // A file written before a setting existed leaves it out: the rest is
    // written, and that setting stays as the unit has it.
    void importOfAFileWithoutASetting()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("anna.json"));
        NamedTuning anna{QStringLiteral("Anna"), {}};
        for (const Conf::Row &row : Conf::table)
            anna.values[row.index] = annaValues[row.index];
        // An empty optional means that the tuning has no value for the setting, unlike 0, which is
        // a value of its own.
        anna.values[Conf::Tremor].reset();
        QVERIFY(writeFile(file, TuningDocument::serialise({anna})));
        EmulatedStack stack;
        QVERIFY2(stack.start(twoUnits()), qPrintable(stack.errorString()));

        const ToolRun run = runConf(stack, {"--import", file, "--address", benAddress});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // Ben's tremor filter stays at 2, so before and after agree on it and no line is expected
        // for it.
        const UnitValues expected = changed(annaValues, {{Conf::Tremor, benValues[Conf::Tremor]}});
        QCOMPARE(run.out, changesPrinted(benValues, expected));
        QCOMPARE(valuesOn(stack, benAddress), expected);
    }

    // A file with one fault is refused before the search: nothing reaches
    // the unit, not even its good values.
    void importOfABadFile_data()
    {
        // None of the JSON rows has a wearingSide, and no reason mentions it: its absence is not
        // the fault being reported.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        // The good values differ from those on Anna's unit, 10 against 60 for the horizontal
        // speed, so a partial write would show.
        QTest::newRow("value out of range")
            << QByteArray("{\"format\": 1, \"tunings\": [{\"name\": \"Anna\", \"settings\": "
                          "{\"horizontalSpeed\": 10, \"verticalSpeed\": 10, \"tremorFilter\": 9, "
                          "\"doubleClickDelay\": 10, \"buzzer\": 1, \"doubleClickAssistant\": 0, "
                          "\"gestures\": 1, \"performanceMode\": 1}}]}")
            << "In the tuning \"Anna\", 'tremorFilter' is 9; it must be a whole number from 0 to "
               "4.";
        // Both tunings hold acceptable values, so the refusal rests on their number alone.
        QTest::newRow("two tunings")
            << QByteArray(
                   "{\"format\": 1, \"tunings\": [{\"name\": \"Anna\", \"settings\": "
                   "{\"horizontalSpeed\": 10, \"verticalSpeed\": 10, \"tremorFilter\": 1, "
                   "\"doubleClickDelay\": 10, \"buzzer\": 1, \"doubleClickAssistant\": 0, "
                   "\"gestures\": 1, \"performanceMode\": 1}}, {\"name\": \"Ben\", "
                   "\"settings\": {\"horizontalSpeed\": 10, \"verticalSpeed\": 10, "
                   "\"tremorFilter\": 1, \"doubleClickDelay\": 10, \"buzzer\": 1, "
                   "\"doubleClickAssistant\": 0, \"gestures\": 1, \"performanceMode\": 1}}]}")
            << QStringLiteral("It holds 2 tunings; --import takes a file of one.");
        // The length is passed because the literal holds zero bytes; without it the array would
        // end after eight. The first byte, 0x89, cannot begin a UTF-8 character.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                  << "The file is not a tuning file: it is not UTF-8 text.";
    }

    void importOfABadFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("bad.json"));
        QVERIFY(writeFile(file, bytes));
        EmulatedStack stack;
        QVERIFY2(stack.start(annaUnit()), qPrintable(stack.errorString()));
        const ToolRun run = runConf(stack, {"--import", file});
        QCOMPARE(run.exitCode, 11);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "vuno-conf: " + file + ": " + reason + " Nothing was written.\n");
        // A connection event could reach the stack late; without the pause, a count of zero might
        // just mean that it was read too early.
        QTest::qWait(200);
        QCOMPARE(stack.events("connect").size(), 0);
        QCOMPARE(valuesOn(stack, annaAddress), annaValues);
    }

    // A mistyped folder is not made, and nothing is left behind.
    void exportToAFolderThatIsNot()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("missing/anna.json"));
        EmulatedStack stack;
        QVERIFY2(stack.start(annaUnit()), qPrintable(stack.errorString()));
        const ToolRun run = runConf(stack, {"--export", file});
        QCOMPARE(run.exitCode, 11);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "vuno-conf: " + file + ": there is no folder " +
                              folder.filePath(QStringLiteral("missing")) + "\n");
        // Dot entries are left out, as they would keep the list from being empty. An empty list
        // rules out both a newly made `missing` folder and a stray file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

// The tests need no display, so a QCoreApplication is enough. The moc output is included because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TuningToolTest)
#include "tst_tuningtool.moc"
