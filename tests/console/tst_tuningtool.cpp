#include "emulatedstack.h"
#include "storage/tuningdocument.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString annaAddress = QStringLiteral("F4:12:FA:6C:3B:01");
const QString benAddress = QStringLiteral("F4:12:FA:6C:3B:02");

// Protocol ids by document name, as the device numbers them.
const QList<QPair<QString, int>> ids{
    {"horizontalSpeed", 27},  {"verticalSpeed", 28},   {"tremorFilter", 29},
    {"doubleClickDelay", 30}, {"buzzer", 31},          {"doubleClickAssistant", 32},
    {"gestures", 33},         {"performanceMode", 34}, {"wearingSide", 35}};

// Anna's unit: every setting away from the factory values.
const QList<int> annaValues{60, 45, 0, 70, 0, 1, 0, 2, 1};
const QString annaShown = QStringLiteral(
    "horizontalSpeed=60\nverticalSpeed=45\ntremorFilter=0\ndoubleClickDelay=70\nbuzzer=0\n"
    "doubleClickAssistant=1\ngestures=0\nperformanceMode=2\nwearingSide=1\n");

Scenario &withValues(Scenario &scenario, const QList<int> &values)
{
    for (int i = 0; i < ids.size(); ++i)
        scenario.setting(ids[i].second, values[i]);
    return scenario;
}

Scenario annaUnit()
{
    Scenario scenario = Scenario().vuno(annaAddress);
    return withValues(scenario, annaValues);
}

// Anna's and Ben's units, neither held by the system; Ben's is tuned otherwise.
Scenario twoUnits()
{
    Scenario scenario = annaUnit();
    scenario.vuno(benAddress);
    return withValues(scenario, {30, 30, 2, 40, 1, 0, 1, 3, 0});
}

ToolRun runConf(const EmulatedStack &stack, const QStringList &arguments)
{
    return runTool(QStringLiteral(VUNO_CONF_PATH), stack, arguments);
}

// The "set" commands the unit received, in order.
QStringList sets(const EmulatedStack &stack, const QString &address)
{
    return stack.writes(address).filter(QRegularExpression(QStringLiteral("^set ")));
}

QList<int> valuesOn(EmulatedStack &stack, const QString &address)
{
    QList<int> values;
    for (const auto &[name, id] : ids)
        values << stack.setting(address, id).value_or(-1);
    return values;
}

// How a run differs from its expected code, output and errors (a pattern;
// empty: nothing); empty when it does not.
QString mismatch(const ToolRun &run, int code, const QString &output, const QString &errors)
{
    const bool errorsMatch =
        errors.isEmpty() ? run.err.isEmpty() : QRegularExpression(errors).match(run.err).hasMatch();
    if (run.exitCode == code && run.out == output && errorsMatch)
        return {};
    return QStringLiteral("exit %1 (expected %2)\nout: %3\nerr: %4")
        .arg(run.exitCode)
        .arg(code)
        .arg(run.out, run.err);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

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
        older.withoutSetting(35);
        QTest::newRow("unit without a wearing side")
            << older << QStringList{"--show"} << 0
            << QString(annaShown).remove(QStringLiteral("wearingSide=1\n")) << QString();
        QTest::newRow("two units, none held")
            << twoUnits() << QStringList{"--show"} << 9 << QString()
            << "^vuno-conf: several Vuno X are in range \\(" + annaAddress + ", " + benAddress +
                   "\\); name one with --address\\n$";
        QTest::newRow("two units, one named")
            << twoUnits() << QStringList{"--address", benAddress.toLower(), "--show"} << 0
            << QStringLiteral("horizontalSpeed=30\nverticalSpeed=30\ntremorFilter=2\n"
                              "doubleClickDelay=40\nbuzzer=1\ndoubleClickAssistant=0\n"
                              "gestures=1\nperformanceMode=3\nwearingSide=0\n")
            << QString();
        QTest::newRow("named unit not in range")
            << twoUnits() << QStringList{"--show", "--address", "C0:FF:EE:00:00:09"} << 2
            << QString() << QStringLiteral("^vuno-conf: no Vuno X at C0:FF:EE:00:00:09\\n$");
        Scenario held = twoUnits();
        held.heldBySystem();
        QTest::newRow("the held unit is meant")
            << held << QStringList{"--show"} << 0
            << QStringLiteral("horizontalSpeed=30\nverticalSpeed=30\ntremorFilter=2\n"
                              "doubleClickDelay=40\nbuzzer=1\ndoubleClickAssistant=0\n"
                              "gestures=1\nperformanceMode=3\nwearingSide=0\n")
            << QString();
        QTest::newRow("a unit named besides the held one")
            << held << QStringList{"--show", "--address", annaAddress} << 0 << annaShown
            << QString();
        QTest::newRow("no unit") << Scenario() << QStringList{"--show"} << 2 << QString()
                                 << QStringLiteral("^vuno-conf: Could not find Vuno X\\n$");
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
        QCOMPARE(sets(stack, benAddress), QStringList());
    }

    void set_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors"); // pattern; empty: nothing
        QTest::addColumn<QString>("unit");   // the unit written to
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QList<int>>("after");

        QTest::newRow("confirmed")
            << annaUnit() << QStringList{"--set", "tremorFilter=3", "buzzer=1"} << 0
            << "tremorFilter 0 -> 3\nbuzzer 0 -> 1\n"
            << QString() << annaAddress << QStringList{"set 29 3", "set 31 1"}
            << QList<int>{60, 45, 3, 70, 1, 1, 0, 2, 1};
        // A value the unit holds already is not written again.
        QTest::newRow("one held already")
            << annaUnit() << QStringList{"--set", "horizontalSpeed=60", "gestures=1"} << 0
            << "gestures 0 -> 1\n"
            << QString() << annaAddress << QStringList{"set 33 1"}
            << QList<int>{60, 45, 0, 70, 0, 1, 1, 2, 1};
        Scenario refusing = annaUnit();
        refusing.commandFault("set 29 3", {{"status", 2}});
        QTest::newRow("refused with a bare status")
            << refusing << QStringList{"--set", "tremorFilter=3"} << 10 << QString()
            << QStringLiteral("^vuno-conf: The Vuno X did not take the new tremor filter "
                              "setting; it stays at 0\\.\\n$")
            << annaAddress << QStringList{"set 29 3"} << annaValues;
        Scenario older = annaUnit();
        older.withoutSetting(35);
        QTest::newRow("a setting the unit does not offer")
            << older << QStringList{"--set", "wearingSide=0"} << 10 << QString()
            << QStringLiteral("^vuno-conf: The Vuno X did not take the new usage side setting")
            << annaAddress << QStringList{"set 35 0"} << QList<int>{60, 45, 0, 70, 0, 1, 0, 2, -1};
        Scenario unconfirmed = annaUnit();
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
            << QList<int>{30, 30, 4, 40, 1, 0, 1, 3, 0};
        QTest::newRow("several units, none named")
            << twoUnits() << QStringList{"--set", "tremorFilter=4"} << 9 << QString()
            << QStringLiteral("^vuno-conf: several Vuno X are in range") << benAddress
            << QStringList() << QList<int>{30, 30, 2, 40, 1, 0, 1, 3, 0};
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
        QFETCH(QList<int>, after);

        EmulatedStack stack;
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        const QString unexpected = mismatch(runConf(stack, arguments), code, output, errors);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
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
        for (int i = 0; i < Conf::Count; ++i)
            QCOMPARE(parsed.tunings[0].values[i], std::optional<int>(annaValues[i]));

        const ToolRun imported = runConf(stack, {"--import", file, "--address", benAddress});
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.out,
                 QStringLiteral("horizontalSpeed 30 -> 60\nverticalSpeed 30 -> 45\n"
                                "tremorFilter 2 -> 0\ndoubleClickDelay 40 -> 70\nbuzzer 1 -> 0\n"
                                "doubleClickAssistant 0 -> 1\ngestures 1 -> 0\n"
                                "performanceMode 3 -> 2\nwearingSide 0 -> 1\n"));
        QCOMPARE(valuesOn(stack, benAddress), annaValues);

        const ToolRun again = runConf(stack, {"--address", benAddress, "--import", file});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, QString());
        QCOMPARE(sets(stack, benAddress).size(), 9);
        QCOMPARE(sets(stack, annaAddress), QStringList());
    }

    // A file with one fault is refused before the search: nothing reaches
    // the unit, not even its good values.
    void importOfABadFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        QTest::newRow("value out of range")
            << QByteArray("{\"format\": 1, \"tunings\": [{\"name\": \"Anna\", \"settings\": "
                          "{\"horizontalSpeed\": 10, \"verticalSpeed\": 10, \"tremorFilter\": 9, "
                          "\"doubleClickDelay\": 10, \"buzzer\": 1, \"doubleClickAssistant\": 0, "
                          "\"gestures\": 1, \"performanceMode\": 1}}]}")
            << "In the tuning \"Anna\", 'tremorFilter' is 9; it must be a whole number from 0 to "
               "4.";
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
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TuningToolTest)
#include "tst_tuningtool.moc"
