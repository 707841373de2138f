/*
 * Runs the command-line parsers as plain functions on made-up argument lists and compares what
 * they return; no process or device is involved. Each test has a _data() function that fills a
 * table, and Qt Test calls the test once per row. The command-line tests turn a row's arguments
 * into a C-style argv through argvOf(), while the pair and address tests pass the strings
 * directly. Parsers that can refuse input report it as a problem text, so the rows pin the exact
 * wording as well as the parsed result.
 */
#include "console/commandline.h"
#include "console/settingpairs.h"

#include <QTest>

#include <vector>

// Registers the enum with the meta-type system, through which addColumn() and QFETCH store and
// read back a column's values.
Q_DECLARE_METATYPE(CommandLineAction)

namespace {

// Builds what main() would receive. The pointers borrow from the byte arrays in `arguments`, so
// that list must stay alive and unchanged while the result is in use. The vector holds two entries
// more than the list, the program name and the closing null: {"v", "v"} gives four entries, for
// which argc is 3.
std::vector<const char *> argvOf(const QByteArrayList &arguments)
{
    std::vector<const char *> argv{"vuno-conf"};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    // C promises that argv[argc] is null, so a parser may read that far.
    argv.push_back(nullptr);
    return argv;
}

} // namespace

// Which command lines may reach the device: only a plain word resets.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void action_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<CommandLineAction>("action");

        using A = CommandLineAction;
        QTest::newRow("none") << QByteArrayList{} << A::OpenWindow;
        QTest::newRow("--help") << QByteArrayList{"--help"} << A::PrintUsage;
        QTest::newRow("-h") << QByteArrayList{"-h"} << A::PrintUsage;
        QTest::newRow("--version") << QByteArrayList{"--version"} << A::PrintVersion;
        // The word itself does not matter: known or not, in either case, one argument without a
        // leading dash means a reset.
        QTest::newRow("reset") << QByteArrayList{"reset"} << A::Reset;
        QTest::newRow("v") << QByteArrayList{"v"} << A::Reset;
        QTest::newRow("V") << QByteArrayList{"V"} << A::Reset;
        QTest::newRow("x") << QByteArrayList{"x"} << A::Reset;
        // An empty argument is still an argument: argc is 2 here and 1 in the "none" row, so this
        // resets where that one opens the window.
        QTest::newRow("empty") << QByteArrayList{""} << A::Reset;
        QTest::newRow("-v") << QByteArrayList{"-v"} << A::UsageError;
        QTest::newRow("-V") << QByteArrayList{"-V"} << A::UsageError;
        QTest::newRow("--verbose") << QByteArrayList{"--verbose"} << A::UsageError;
        QTest::newRow("--foo") << QByteArrayList{"--foo"} << A::UsageError;
        // A mistyped option must be refused. Taken for a plain word, it would reset the device of
        // someone who only wanted help.
        QTest::newRow("--hepl") << QByteArrayList{"--hepl"} << A::UsageError;
        QTest::newRow("--help=x") << QByteArrayList{"--help=x"} << A::UsageError;
        QTest::newRow("-") << QByteArrayList{"-"} << A::UsageError;
        QTest::newRow("--") << QByteArrayList{"--"} << A::UsageError;
        QTest::newRow("-reverse") << QByteArrayList{"-reverse"} << A::UsageError;
        // An address counts as a plain word at this stage, so the action is the same as for
        // "reset".
        QTest::newRow("address") << QByteArrayList{"C0:FF:EE:00:00:02"} << A::Reset;
        // Each word alone would reset; together they are refused, so a stray extra argument never
        // leads to a reset.
        QTest::newRow("two words") << QByteArrayList{"v", "v"} << A::UsageError;
        QTest::newRow("--help and a word") << QByteArrayList{"--help", "x"} << A::UsageError;
        QTest::newRow("a word and --help") << QByteArrayList{"x", "--help"} << A::UsageError;
        QTest::newRow("--show") << QByteArrayList{"--show"} << A::Tuning;
        QTest::newRow("--show and a word") << QByteArrayList{"--show", "reset"} << A::UsageError;
        QTest::newRow("a word and --show") << QByteArrayList{"reset", "--show"} << A::UsageError;
        // An address only says which unit is meant, not what to do with it, so without a tuning
        // option there is nothing to run.
        QTest::newRow("--address alone")
            << QByteArrayList{"--address", "C0:FF:EE:00:00:02"} << A::UsageError;
    }

    void action()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(CommandLineAction, action);

        const std::vector<const char *> argv = argvOf(arguments);
        // The closing null is not an argument, hence the size less one.
        QCOMPARE(commandLineAction(int(argv.size()) - 1, argv.data()), action);
    }

    // What the tuning options are given, and why a malformed one is refused.
    void tuningCommand_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("kind"); // -1: refused
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArrayList>("operands");
        QTest::addColumn<QByteArray>("problem");

        const QByteArray ben = "F4:12:FA:6C:3B:02";
        QTest::newRow("show") << QByteArrayList{"--show"} << int(TuningCommand::Show)
                              << QByteArray() << QByteArrayList{} << QByteArray();
        // The address is given in lower case and expected in upper case, so the parser has to
        // normalise it. The row also shows that --address may come before the option it belongs
        // to.
        QTest::newRow("address first, lower case")
            << QByteArrayList{"--address", ben.toLower(), "--show"} << int(TuningCommand::Show)
            << ben << QByteArrayList{} << QByteArray();
        // The operands end at the next option: --address and its value must not turn up among the
        // pairs.
        QTest::newRow("set, address after the pairs")
            << QByteArrayList{"--set", "tremorFilter=3", "buzzer=1", "--address", ben}
            << int(TuningCommand::Set) << ben << QByteArrayList{"tremorFilter=3", "buzzer=1"}
            << QByteArray();
        QTest::newRow("export") << QByteArrayList{"--export", "anna.json"}
                                << int(TuningCommand::Export) << QByteArray()
                                << QByteArrayList{"anna.json"} << QByteArray();
        QTest::newRow("import") << QByteArrayList{"--import", "anna.json", "--address", ben}
                                << int(TuningCommand::Import) << ben << QByteArrayList{"anna.json"}
                                << QByteArray();
        // The problem text doubles as the row's tag. The empty address and operands are only
        // fillers, since tuningCommand() returns before comparing them when there is no command.
        const auto refused = [](const QByteArrayList &arguments, const char *problem) {
            QTest::newRow(problem)
                << arguments << -1 << QByteArray() << QByteArrayList{} << QByteArray(problem);
        };
        refused({"--set"}, "--set needs at least one NAME=VALUE");
        // An option after --set is not swallowed as a pair, so the list of pairs counts as empty.
        refused({"--set", "--show"}, "--set needs at least one NAME=VALUE");
        refused({"--export"}, "--export needs a FILE");
        refused({"--import", "--show"}, "--import needs a FILE");
        // An empty file name is treated like a missing one.
        refused({"--import", ""}, "--import needs a FILE");
        refused({"--import", "a.json", "b.json"}, "unexpected argument b.json");
        // The message names the later option first: --import came second on the command line.
        refused({"--show", "--import", "a.json"}, "--import and --show cannot be given together");
        refused({"--show", "--show"}, "--show and --show cannot be given together");
        refused({"--show", "--address"},
                "--address needs a Bluetooth address such as C0:FF:EE:00:00:02");
        refused({"--show", "--address", "reset"},
                "--address needs a Bluetooth address such as C0:FF:EE:00:00:02");
        // A repeated address is refused even when both are the same.
        refused({"--address", ben, "--show", "--address", ben}, "--address given twice");
        refused({"--address", ben}, "--address goes with --show, --set, --export or --import");
        refused({"--show", "-v"}, "unknown option -v");
    }

    void tuningCommand()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, kind);
        QFETCH(QByteArray, address);
        QFETCH(QByteArrayList, operands);
        QFETCH(QByteArray, problem);

        const std::vector<const char *> argv = argvOf(arguments);
        const ParsedTuningCommand parsed = parseTuningCommand(int(argv.size()) - 1, argv.data());
        QCOMPARE(QByteArray::fromStdString(parsed.problem), problem);
        QCOMPARE(parsed.command.has_value(), kind >= 0);
        // A refused row ends here, as the optional is empty and must not be dereferenced below.
        if (!parsed.command)
            return;
        QCOMPARE(int(parsed.command->kind), kind);
        QCOMPARE(QByteArray::fromStdString(parsed.command->address), address);
        QByteArrayList given;
        for (const std::string &operand : parsed.command->operands)
            given << QByteArray::fromStdString(operand);
        QCOMPARE(given, operands);
    }

    // Every pair is checked against its row before anything is sent.
    void settingPairs_data()
    {
        QTest::addColumn<QByteArrayList>("pairs");
        QTest::addColumn<QList<int>>("values"); // index, value, index, value...
        QTest::addColumn<QByteArray>("problem");

        QTest::newRow("two good") << QByteArrayList{"tremorFilter=4", "performanceMode=1"}
                                  << QList<int>{Conf::Tremor, 4, Conf::PowerSave, 1}
                                  << QByteArray();
        // Both ends of the range are allowed values.
        QTest::newRow("each end of a range")
            << QByteArrayList{"horizontalSpeed=0", "verticalSpeed=100"}
            << QList<int>{Conf::SpeedH, 0, Conf::SpeedV, 100} << QByteArray();
        // A refused list is expected to yield no values at all, even if some of its pairs were
        // good.
        const auto refused = [](const char *tag, const QByteArrayList &pairs,
                                const QByteArray &why) {
            QTest::newRow(tag) << pairs << QList<int>{} << why;
        };
        refused("no equals", {"tremorFilter"}, "'tremorFilter' is not NAME=VALUE");
        // Every document name in the table's order, the first two as known.
        QByteArrayList names;
        for (const Conf::Row &row : Conf::table)
            names << row.documentName;
        // The expected message is built from the same table the names come from, so this check
        // fixes the start of the order independently.
        QCOMPARE(names.mid(0, 2), (QByteArrayList{"horizontalSpeed", "verticalSpeed"}));
        // Names are case-sensitive, and the good first pair must not survive the bad second one.
        refused("unknown name", {"tremorFilter=1", "Buzzer=1"},
                "'Buzzer' is not a setting; the settings are " + names.join(", "));
        refused("above range", {"tremorFilter=5"},
                "'tremorFilter' is '5'; it must be a whole number from 0 to 4");
        // The lower limit belongs to the row and is not always 0.
        refused("below range", {"performanceMode=0"},
                "'performanceMode' is '0'; it must be a whole number from 1 to 3");
        refused("negative", {"buzzer=-1"},
                "'buzzer' is '-1'; it must be a whole number from 0 to 1");
        refused("fraction", {"horizontalSpeed=5.5"},
                "'horizontalSpeed' is '5.5'; it must be a whole number from 0 to 100");
        refused("word", {"buzzer=on"}, "'buzzer' is 'on'; it must be a whole number from 0 to 1");
        refused("empty", {"buzzer="}, "'buzzer' is empty; it must be a whole number from 0 to 1");
        // The number does not fit a 32-bit int, whose largest value is 2147483647. It must be
        // refused with its original text, not wrapped into some other value.
        refused("beyond int", {"horizontalSpeed=99999999999"},
                "'horizontalSpeed' is '99999999999'; it must be a whole number from 0 to 100");
        // The later value does not win over the earlier one.
        refused("twice", {"buzzer=1", "buzzer=0"}, "'buzzer' is given twice");
    }

    void settingPairs()
    {
        QFETCH(QByteArrayList, pairs);
        QFETCH(QList<int>, values);
        QFETCH(QByteArray, problem);

        std::vector<std::string> given;
        for (const QByteArray &pair : pairs)
            given.push_back(pair.toStdString());
        const SettingPairs parsed = parseSettingPairs(given);
        QCOMPARE(QByteArray::fromStdString(parsed.problem), problem);
        QList<int> flat;
        // Flattens the index and value pairs, in the order they were parsed, to match the column:
        // two settings become four numbers.
        for (const auto &[index, value] : parsed.values)
            flat << index << value;
        QCOMPARE(flat, values);
    }

    // Only an exact address names a unit; anything else is a plain word.
    void address_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("isAddress");
        QTest::newRow("upper case") << QByteArray("C0:FF:EE:00:00:02") << true;
        QTest::newRow("lower case") << QByteArray("f4:12:fa:6c:3b:01") << true;
        QTest::newRow("word") << QByteArray("reset") << false;
        QTest::newRow("one byte short") << QByteArray("C0:FF:EE:00:00") << false;
        // A valid beginning is not enough; the whole argument has to match.
        QTest::newRow("one digit long") << QByteArray("C0:FF:EE:00:00:021") << false;
        QTest::newRow("dashes") << QByteArray("C0-FF-EE-00-00-02") << false;
        QTest::newRow("not hex") << QByteArray("C0:FF:EE:00:00:0G") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }

    void address()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, isAddress);
        QCOMPARE(isBluetoothAddress(argument.constData()), isAddress);
    }
};

// No application object is created, as the parsers are called directly and need no event loop.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
