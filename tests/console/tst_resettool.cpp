#include "emulatedstack.h"
#include "toolrun.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString vunoAddress = QStringLiteral("F4:12:FA:6C:3B:01");
const QString otherAddress = QStringLiteral("F4:12:FA:6C:3B:02");

QJsonObject bluezError()
{
    return {{"name", "org.bluez.Error.Failed"}, {"message", "Operation failed"}};
}

// Runs the real executable as a script would, against `stack`.
ToolRun runConf(const EmulatedStack &stack, const QStringList &arguments)
{
    return runTool(QStringLiteral(VUNO_CONF_PATH), stack, arguments);
}

// A Vuno X tuned away from the factory values in two of its settings.
Scenario tunedVuno()
{
    return Scenario().vuno(vunoAddress).setting(27, 20).setting(35, 1);
}

// Whether the tuned settings are back at the factory values (50 and 0). The
// firmware acts on the command shortly after it acknowledged the write, so
// this waits a little for it.
bool backAtFactory(EmulatedStack &stack)
{
    return QTest::qWaitFor(
        [&] { return stack.setting(vunoAddress, 27) == 50 && stack.setting(vunoAddress, 35) == 0; },
        1500);
}

// The tool's own log lines, without the framework's warnings ("qt." categories).
QStringList ownLines(const QString &err)
{
    QStringList lines;
    for (const QString &line : err.split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith("qt."))
            lines << line;
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

// The windowless reset tool, one row per outcome. Every row runs the tool
// twice against a fresh emulated device: with "v" for its log, and with
// another argument to see that it prints nothing.
class ResetToolTest : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<int>("resetsReceived");

        const auto vuno = [] { return tunedVuno(); };
        QTest::newRow("confirmed") << vuno() << 0 << "controller connected" << 1;
        QTest::newRow("adapter-off")
            << vuno().adapter({{"powered", false}}) << 2 << "discovery error 2" << 0;
        QTest::newRow("no-device")
            << Scenario().device(vunoAddress, {{"kind", "le"}, {"name", "Mouse"}}) << 2
            << "did not find any vuno devices" << 0;
        QTest::newRow("never-connects")
            << vuno().connection({{"resolveServices", false}}) << 2 << "timeout" << 0;
        QTest::newRow("details-never-complete")
            << vuno().fault("failCccdRead", true) << 2 << "timeout" << 0;
        QTest::newRow("no-uart-service") << vuno().withoutUartService() << 2
                                         << "service scan done, did not find uart service" << 0;
        QTest::newRow("link-dropped")
            << vuno().fault("dropAfterMs", 1) << 3 << "controller disconnect" << 0;
        QTest::newRow("connect-refused")
            << vuno().connection({{"error", bluezError()}}) << 6 << "controller error" << 0;
        QTest::newRow("write-fails") << vuno().commandFault("reset", {{"writeError", bluezError()}})
                                     << 7 << "error service handler 2" << 1;
        QTest::newRow("write-not-confirmed") << vuno().commandFault("reset", {{"ackDelayMs", 4000}})
                                             << 4 << "timeout, reset not confirmed" << 1;
        QTest::newRow("link-dropped-after-write")
            << vuno().commandFault("reset", {{"ackDelayMs", -1}, {"dropLinkAfterMs", 500}}) << 4
            << "controller disconnect, reset not confirmed" << 1;
        QTest::newRow("held-by-system")
            << vuno().connection({{"heldBySystem", true}}) << 0 << "controller connected" << 1;
        QTest::newRow("not-writable")
            << vuno().withoutWriteFlag() << 8 << "error no write char in uart service" << 0;
    }

    void outcomes()
    {
        QFETCH(Scenario, scenario);
        QFETCH(int, code);
        QFETCH(QString, logLine);
        QFETCH(int, resetsReceived);

        EmulatedStack verboseStack;
        QVERIFY2(verboseStack.start(scenario), qPrintable(verboseStack.errorString()));
        const ToolRun verbose = runConf(verboseStack, {"v"});
        QCOMPARE(verbose.exitCode, code);
        if (!logLine.isEmpty())
            QCOMPARE(ownLines(verbose.err).value(ownLines(verbose.err).size() - 1), logLine);
        QCOMPARE(verboseStack.writes(vunoAddress).count("reset"), resetsReceived);
        QCOMPARE(verboseStack.writes(vunoAddress).size(), resetsReceived);
        QCOMPARE(verboseStack.events("start-notify").size(), 0);
        // 0 means the device took the command: it has really reset, even
        // though the tool let go of the link right after the confirmation.
        // A write that was refused or never confirmed left it as it was.
        if (resetsReceived == 1)
            QCOMPARE(backAtFactory(verboseStack), code == 0);

        EmulatedStack quietStack;
        QVERIFY2(quietStack.start(scenario), qPrintable(quietStack.errorString()));
        const ToolRun quiet = runConf(quietStack, {"quiet"});
        QCOMPARE(quiet.exitCode, code);
        QCOMPARE(quiet.out, QString());
        QCOMPARE(quiet.err, QString());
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
        Scenario scenario = Scenario().vuno(vunoAddress).withoutWriteFlag();
        if (held)
            scenario.connection({{"heldBySystem", true}});
        EmulatedStack stack;
        QVERIFY(stack.start(scenario));
        const ToolRun run = runConf(stack, {"v"});
        QCOMPARE(run.exitCode, 8);
        verifyLinkLeftAsFound(stack, held);
    }

    void connectionTimeoutIsThreeSeconds()
    {
        EmulatedStack stack;
        QVERIFY(stack.start(Scenario().vuno(vunoAddress).connection({{"resolveServices", false}})));
        const ToolRun run = runConf(stack, {"v"});
        QCOMPARE(run.exitCode, 2);
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(run.elapsedMs > 2850, "about three seconds of connecting");
        QVERIFY(run.err.contains("timeout\n"));
    }

    // What each kind of argument does, against a device in range: the
    // options that only print and every refused command line never reach
    // Bluetooth; a single plain word resets the device, as scripts rely on.
    void argumentVariants_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output"); // pattern for standard output; empty: nothing
        QTest::addColumn<QString>("errors"); // pattern for standard error; empty: nothing
        QTest::addColumn<bool>("resets");

        const QString usage = QStringLiteral(
            "^Usage: vuno-conf .*\\n.*vuno-conf reset .*\\n.*--help \\| -h \\| --version\\n\\n"
            "The reset restores the Vuno X's factory settings.*None of the options resets.*"
            "\\n  wearingSide +0 to 1 \\(0 left, 1 right\\)\\n.*"
            "EXIT STATUS in vuno-conf\\(1\\)\\):\\n  0  .*\\n 11  [^\\n]*\\n[^\\n]*\\n$");
        const QString synopsis = QStringLiteral(
            "Usage: vuno-conf .*\\n.*vuno-conf reset .*--help \\| -h \\| --version\\n$");
        // Refused: the reason on its first line, then only the synopsis.
        const auto refused = [&](const QString &why) {
            return "^vuno-conf: " + why + "\\n" + synopsis;
        };
        const QString steps = QStringLiteral("controller connected\\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString() << false;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString() << false;
        QTest::newRow("--version")
            << QStringList{"--version"} << 0
            << QStringLiteral("^vuno-conf \\d+\\.\\d+(\\.\\d+)?\\n$") << QString() << false;
        QTest::newRow("reset") << QStringList{"reset"} << 0 << QString() << QString() << true;
        QTest::newRow("v") << QStringList{"v"} << 0 << QString() << steps << true;
        QTest::newRow("x") << QStringList{"x"} << 0 << QString() << QString() << true;
        QTest::newRow("V") << QStringList{"V"} << 0 << QString() << QString() << true;
        QTest::newRow("word") << QStringList{"verbose"} << 0 << QString() << QString() << true;
        QTest::newRow("empty") << QStringList{""} << 0 << QString() << QString() << true;
        for (const char *option : {"-v", "-V", "--verbose", "--foo", "--hepl", "-"}) {
            QTest::newRow(option) << QStringList{option} << 1 << QString()
                                  << refused("unknown option \\Q" + QString(option) + "\\E")
                                  << false;
        }
        QTest::newRow("two") << QStringList{"v", "v"} << 1 << QString()
                             << refused(QStringLiteral("too many arguments")) << false;
        QTest::newRow("--help and more") << QStringList{"--help", "x"} << 1 << QString()
                                         << refused(QStringLiteral("too many arguments")) << false;
        // The options on the tuning never reset, and what they are given is
        // checked before any search.
        QTest::newRow("--show with an unknown option")
            << QStringList{"--show", "--bogus"} << 1 << QString()
            << refused(QStringLiteral("unknown option --bogus")) << false;
        QTest::newRow("--show with a word")
            << QStringList{"--show", "reset"} << 1 << QString()
            << refused(QStringLiteral("unexpected argument reset")) << false;
        QTest::newRow("--set without pairs")
            << QStringList{"--set", "--address", vunoAddress} << 1 << QString()
            << refused(QStringLiteral("--set needs at least one NAME=VALUE")) << false;
        QTest::newRow("--set out of range")
            << QStringList{"--set", "horizontalSpeed=30", "tremorFilter=9"} << 10 << QString()
            << QStringLiteral("^vuno-conf: 'tremorFilter' is '9'; it must be a whole number from 0 "
                              "to 4; nothing was sent\n$")
            << false;
        QTest::newRow("--set unknown name")
            << QStringList{"--set", "gesture=1"} << 10 << QString()
            << QStringLiteral("^vuno-conf: 'gesture' is not a setting; the settings are "
                              "horizontalSpeed, verticalSpeed, .*; nothing was sent\n$")
            << false;
        QTest::newRow("--import of no file")
            << QStringList{"--import", "/nonexistent/anna.json"} << 11 << QString()
            << QStringLiteral("^vuno-conf: /nonexistent/anna.json: The file does not exist\. "
                              "Nothing was written\.\n$")
            << false;
    }

    void argumentVariants()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, resets);

        EmulatedStack stack;
        QVERIFY(stack.start(tunedVuno()));
        const ToolRun run = runConf(stack, arguments);
        QCOMPARE(run.exitCode, code);
        const auto matches = [](const QString &pattern, const QString &text) {
            if (pattern.isEmpty())
                return text.isEmpty();
            return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch();
        };
        QVERIFY2(matches(output, run.out), qPrintable(run.out));
        QVERIFY2(matches(errors, run.err), qPrintable(run.err));
        if (resets) {
            QCOMPARE(stack.writes(vunoAddress), QStringList{"reset"});
            QVERIFY(backAtFactory(stack));
        } else {
            // Not even a search: nothing the program could have asked of the
            // stack happened. (The world's own start-up events may still be
            // logged after start() returns, so they are not counted.)
            QTest::qWait(200);
            for (const char *asked : {"discovery-filter", "discovery-start", "connect",
                                      "start-notify", "command", "disconnect"})
                QVERIFY2(stack.events(asked).isEmpty(), asked);
            QCOMPARE(stack.setting(vunoAddress, 27).value_or(-1), 20);
        }
    }

    // Several units in one room: the held one, or the one named by its
    // address, and otherwise none at all.
    void severalUnits_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("reset"); // the addresses that got the command
        QTest::addColumn<QStringList>("lines"); // the tool's last lines on standard error

        const Scenario two = Scenario().vuno(vunoAddress).vuno(otherAddress).appearAfter(300);
        const QStringList several = {"several Vuno X in range; name one by its address",
                                     vunoAddress, otherAddress};
        QTest::newRow("two, none held") << two << "v" << 9 << QStringList{} << several;
        QTest::newRow("two, none held, quiet")
            << two << "reset" << 9 << QStringList{} << QStringList{};
        QTest::newRow("address named")
            << two << otherAddress << 0 << QStringList{otherAddress} << QStringList{};
        QTest::newRow("address in lower case")
            << two << otherAddress.toLower() << 0 << QStringList{otherAddress} << QStringList{};
        QTest::newRow("address not in range")
            << two << "C0:FF:EE:00:00:09" << 2 << QStringList{} << QStringList{};
        QTest::newRow("held preferred")
            << Scenario().vuno(vunoAddress).vuno(otherAddress).heldBySystem() << "v" << 0
            << QStringList{otherAddress} << QStringList{};
        QTest::newRow("two held")
            << Scenario().vuno(vunoAddress).heldBySystem().vuno(otherAddress).heldBySystem() << "v"
            << 9 << QStringList{} << several;
    }

    void severalUnits()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QString, argument);
        QFETCH(int, code);
        QFETCH(QStringList, reset);
        QFETCH(QStringList, lines);
        EmulatedStack stack;
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        const ToolRun run = runConf(stack, {argument});
        QCOMPARE(run.exitCode, code);
        QStringList written;
        for (const QString &address : {vunoAddress, otherAddress}) {
            if (stack.writes(address).contains("reset"))
                written << address;
        }
        QCOMPARE(written, reset);
        if (reset.isEmpty())
            QCOMPARE(stack.events("connect").size(), 0);
        if (!lines.isEmpty()) {
            const QStringList own = ownLines(run.err);
            QCOMPARE(own.mid(own.size() - lines.size()), lines);
        }
        if (argument != "v")
            QCOMPARE(run.err, QString());
    }

    void lookAlikesAreIgnored()
    {
        EmulatedStack stack;
        QVERIFY(stack.start(
            Scenario().vuno(vunoAddress).named("vuno x").vuno(otherAddress).named("Vuno X ")));
        const ToolRun run = runConf(stack, {"v"});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(ownLines(run.err), QStringList{"did not find any vuno devices"});
        QCOMPARE(stack.events("connect").size(), 0);
    }

    void notifyWithoutReadStillResets()
    {
        EmulatedStack stack;
        QVERIFY(stack.start(Scenario().vuno(vunoAddress).withoutNotifyRead()));
        const ToolRun run = runConf(stack, {"v"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("error no read char\n"), qPrintable(run.err));
        QCOMPARE(stack.writes(vunoAddress), QStringList{"reset"});
    }
};

QTEST_GUILESS_MAIN(ResetToolTest)
#include "tst_resettool.moc"
