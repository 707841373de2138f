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
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
