#include "distinctvalues.h"
#include "signalorder.h"
#include "windowrig.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int loadMs = 10000;

Scenario oneVuno()
{
    return Scenario().vuno(WindowRig::vunoAddress);
}

QStringList getsInFetchOrder()
{
    QStringList gets;
    for (Conf::Index index : Conf::fetchOrder)
        gets << QStringLiteral("get %1").arg(Conf::table[index].id);
    return gets;
}

bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

} // namespace

// Reading and writing the device's settings over the UART link, against the
// emulated device. Each case runs in its own process (see CMakeLists.txt).
class ExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchReadsEverySettingInOrder()
    {
        const QMap<Conf::Index, int> values = distinctValues();
        Scenario scenario;
        WindowRig rig;
        QVERIFY(rig.start(holdingValues(scenario, WindowRig::vunoAddress, values)));
        // Each value the documents have a property for is announced as it
        // comes, in the fetch's order.
        QStringList announced;
        for (Conf::Index index : Conf::fetchOrder) {
            const char *property = Conf::table[index].property;
            if (Device::staticMetaObject.indexOfProperty(property) >= 0)
                announced << QLatin1String(property) + QStringLiteral("Changed");
        }
        announced << QStringLiteral("loadDoneChanged");
        QCOMPARE(announced.first(), QStringLiteral("confBuzzerChanged"));
        SignalOrder order;
        order.watch(&rig.device(), announced);

        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress), getsInFetchOrder());
        QCOMPARE(order.names, announced);
        const SettingsModel &settings = *rig.device().settingsModel();
        for (int i = 0; i < settings.rowCount(); ++i) {
            QCOMPARE(settings.data(settings.index(i), SettingsModel::ValueRole).toInt(),
                     values.value(SettingsModel::settingAt(i)));
        }
        QVERIFY(rig.logInOrder({"tx: get 31", "rxRead: 0 1", "got value 1", "tx: get 27"}));
        // The fetch timer was stopped: no repeat after loading.
        QTest::qWait(1500);
        QCOMPARE(rig.log().lines().filter("fetch retry").size(), 0);
        QCOMPARE(rig.errors(), QStringList());
    }

    void deviceWithoutWearingSide()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().withoutSetting(35)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.log().count("tx: get 35") == 1, loadMs);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), 6000);
        QVERIFY2(clock.elapsed() > 2500, "three repeats of the request first");
        QCOMPARE(rig.device().property("confVerticalDirection").toInt(), -1);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).count("get 35"), 4);
        QCOMPARE(rig.errors(), QStringList());
    }

    void unansweredRequestGivesUp()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().commandFault("get 31", {{"noReply", true}})));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Error getting Vuno configs"),
                                  12000);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress), QStringList(5, "get 31"));
        QVERIFY(
            rig.logInOrder({"fetch retry 0", "fetch retry 1", "fetch retry 2", "fetch retry 3"}));
        QVERIFY(!loaded(rig));
        QTest::qWait(1500);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).size(), 5);
    }

    void refusedRequiredSettingIsReported()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().commandFault("get 31", {{"reply", "7 31"}})));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Error getting Vuno configs"),
                                  12000);
        // The first three refusals are taken as passing; the fourth and fifth are shown.
        QCOMPARE(rig.errors().count("Received error code from vuno 7"), 2);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress), QStringList(5, "get 31"));
    }

    void malformedReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("buzzer");
        QTest::addColumn<int>("requests");
        // A leading status other than 0 is a refusal, passed over on a first request.
        QTest::newRow("two-bytes") << "05"
                                   << "" << 1 << 2;
        QTest::newRow("blanks") << "   "
                                << "Received invalid message from device" << 1 << 2;
        QTest::newRow("empty") << ""
                               << "Received invalid message from device" << 1 << 2;
        // Garbled: a status or value that is not a number, or a value the
        // setting cannot hold, is nothing the page may show.
        QTest::newRow("letter-value") << "0 x"
                                      << "Received invalid message from device" << 1 << 2;
        QTest::newRow("word-value") << "0 abc"
                                    << "Received invalid message from device" << 1 << 2;
        // A number the setting cannot hold is taken as another's answer: read
        // again once the link is quiet, with nothing to report.
        QTest::newRow("out-of-range") << "0 9999"
                                      << "" << 1 << 2;
        QTest::newRow("letter-status") << "x 55"
                                       << "Received invalid message from device" << 1 << 2;
        QTest::newRow("question") << "ok?"
                                  << "Received invalid message from device" << 1 << 2;
        QTest::newRow("extra-tokens") << "0 1 7"
                                      << "" << 1 << 1;
    }

    // The first reply is malformed once; one that does not settle the request
    // is followed by a repeat a second later.
    void malformedReplies()
    {
        QFETCH(QString, reply);
        QFETCH(QString, error);
        QFETCH(int, buzzer);
        QFETCH(int, requests);
        WindowRig rig;
        QVERIFY(rig.start(
            oneVuno().setting(31, 1).commandFault("get 31", {{"reply", reply}, {"times", 1}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.device().property("confBuzzer").toInt(), buzzer);
        QCOMPARE(rig.errors(), error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).count("get 31"), requests);
    }

    void userChangeIsWrittenAndSettled()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(27, 55).setting(33, 0).setting(35, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QSignalSpy changed(&rig.device(), SIGNAL(confSpeedHChanged()));

        QVERIFY(rig.device().setProperty("confSpeedH", 55)); // unchanged: nothing sent
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 60);
        QVERIFY(rig.stack().waitForLog("notify", {{"text", "0"}, {"source", "reply"}}, 3000));
        QTRY_COMPARE_WITH_TIMEOUT(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60,
                                  3000);
        QTest::qWait(1300); // past the reply timeout
        QCOMPARE(rig.errors(), QStringList());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"),
                 QStringList{"set 27 60"});

        // A bool property sends 1 or 0; the wearing side switch writes 0 or 1.
        QVERIFY(rig.device().setProperty("confGestures", true));
        QVERIFY(rig.device().setProperty("confVerticalDirection", 0));
        QTRY_COMPARE_WITH_TIMEOUT(rig.stack().writes(WindowRig::vunoAddress).filter("set").size(),
                                  3, 3000);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"),
                 (QStringList{"set 27 60", "set 33 1", "set 35 0"}));
    }

    void userChangeFailures_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("shown");

        // Whatever went wrong, the setting shows what the device confirmed,
        // and the one message names it. A failed write leaves the link up:
        // no message of a reconnection follows.
        const QString notTaken =
            QStringLiteral("The Vuno X did not take the new horizontal speed setting; it stays "
                           "at 55.");
        QTest::newRow("refused") << "confSpeedH" << 60 << QJsonObject{{"status", 5}} << notTaken
                                 << 55;
        QTest::newRow("empty-reply")
            << "confSpeedH" << 60 << QJsonObject{{"reply", ""}} << notTaken << 55;
        QTest::newRow("no-reply")
            << "confSpeedH" << 60 << QJsonObject{{"noReply", true}}
            << "The Vuno X did not confirm the new horizontal speed setting; the page shows 55, "
               "the value it last confirmed."
            << 55;
        QTest::newRow("write-fails")
            << "confSpeedH" << 60
            << QJsonObject{{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"}}}}
            << "The new horizontal speed setting did not reach the Vuno X; it stays at 55." << 55;
        // Only a numeric status 0 accepts a change: a garbled answer is no
        // confirmation either.
        QTest::newRow("garbled") << "confSpeedH" << 60 << QJsonObject{{"reply", "ok?"}} << notTaken
                                 << 55;
        QTest::newRow("letter-status")
            << "confSpeedH" << 60 << QJsonObject{{"reply", "x 55"}} << notTaken << 55;
        QTest::newRow("optional-refused")
            << "confVerticalDirection" << 0 << QJsonObject{{"status", 5}}
            << "The Vuno X did not take the new usage side setting; it stays at right." << 1;
    }

    void userChangeFailures()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, error);
        QFETCH(int, shown);

        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(27, 55).setting(35, 1).commandFault("set .*", fault)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QVERIFY(rig.device().setProperty(qPrintable(property), value));
        QTest::qWait(1500);
        QCOMPARE(rig.errors(), QStringList{error});
        QCOMPARE(rig.device().property(qPrintable(property)).toInt(), shown);
    }

    // "Try again" writes the change the message names once more; its
    // success takes the message away by itself.
    void triedAgainChangeClearsTheMessage()
    {
        WindowRig rig;
        QVERIFY(rig.start(
            oneVuno().setting(27, 55).commandFault("set 27 60", {{"status", 5}, {"times", 1}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QVERIFY(rig.device().setProperty("confSpeedH", 60));
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.errorMsg(),
            QStringLiteral("The Vuno X did not take the new horizontal speed setting; it stays at "
                           "55."),
            3000);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 55);

        QMetaObject::invokeMethod(&rig.device(), "tryAgain");
        QTRY_COMPARE_WITH_TIMEOUT(rig.stack().setting(WindowRig::vunoAddress, 27).value_or(-1), 60,
                                  3000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QString(), 3000);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 60);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"),
                 (QStringList{"set 27 60", "set 27 60"}));
    }

    // Any other message is only put away by the press: nothing is written.
    void tryAgainWithoutAFailedChangeWritesNothing()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(27, 55)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        rig.device().setError(QStringLiteral("Received invalid message from device"));
        QMetaObject::invokeMethod(&rig.device(), "tryAgain");
        QCOMPARE(rig.errorMsg(), QString());
        QTest::qWait(300);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"), QStringList());
    }

    // A notification that would retitle and clear a terminal reaches the
    // log escaped, byte for byte.
    void deviceBytesAreEscapedInTheLog()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QVERIFY(rig.stack()
                    .notify(WindowRig::vunoAddress, "\x1b]0;owned\x07\x1b[2J\\\xff")
                    .has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.log().lines().filter("rxRead: \\x1b]0;").isEmpty(), 3000);
        QCOMPARE(rig.log().lines().filter("rxRead: \\x1b").first().section("rxRead: ", 1),
                 QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x5c\\xff"));
        for (const QString &line : rig.log().lines())
            QVERIFY2(!line.contains(QChar(0x1b)) && !line.contains(QChar(0x07)), qPrintable(line));
    }

    void changeWhileDisconnectedReportsAfterOneSecond()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        QVERIFY(rig.device().setProperty("confTremor", 3));
        // Nothing confirmed it, and the cleared link holds the start value.
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("The Vuno X did not confirm the new tremor filter "
                                                 "setting; the page shows 0, the value it last "
                                                 "confirmed."),
                                  3000);
        QCOMPARE(rig.device().property("confTremor").toInt(), 0);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).filter("set"), QStringList());
    }
};

QTEST_GUILESS_MAIN(ExchangeTest)
#include "tst_exchange.moc"
