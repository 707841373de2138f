#include "console/commandline.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(CommandLineAction)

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
        QTest::newRow("reset") << QByteArrayList{"reset"} << A::Reset;
        QTest::newRow("v") << QByteArrayList{"v"} << A::Reset;
        QTest::newRow("V") << QByteArrayList{"V"} << A::Reset;
        QTest::newRow("x") << QByteArrayList{"x"} << A::Reset;
        QTest::newRow("empty") << QByteArrayList{""} << A::Reset;
        QTest::newRow("-v") << QByteArrayList{"-v"} << A::UsageError;
        QTest::newRow("-V") << QByteArrayList{"-V"} << A::UsageError;
        QTest::newRow("--verbose") << QByteArrayList{"--verbose"} << A::UsageError;
        QTest::newRow("--foo") << QByteArrayList{"--foo"} << A::UsageError;
        QTest::newRow("--hepl") << QByteArrayList{"--hepl"} << A::UsageError;
        QTest::newRow("--help=x") << QByteArrayList{"--help=x"} << A::UsageError;
        QTest::newRow("-") << QByteArrayList{"-"} << A::UsageError;
        QTest::newRow("--") << QByteArrayList{"--"} << A::UsageError;
        QTest::newRow("-reverse") << QByteArrayList{"-reverse"} << A::UsageError;
        QTest::newRow("address") << QByteArrayList{"C0:FF:EE:00:00:02"} << A::Reset;
        QTest::newRow("two words") << QByteArrayList{"v", "v"} << A::UsageError;
        QTest::newRow("--help and a word") << QByteArrayList{"--help", "x"} << A::UsageError;
        QTest::newRow("a word and --help") << QByteArrayList{"x", "--help"} << A::UsageError;
    }

    void action()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(CommandLineAction, action);

        std::vector<const char *> argv{"vuno-conf"};
        for (const QByteArray &argument : arguments)
            argv.push_back(argument.constData());
        argv.push_back(nullptr);
        QCOMPARE(commandLineAction(int(argv.size()) - 1, argv.data()), action);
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

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
