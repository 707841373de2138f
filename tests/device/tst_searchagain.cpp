#include "windowrig.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

namespace {

// A search (2 s), the set-up and the nine answers.
constexpr int loadMs = 10000;
// The schedule's first two waits, each followed by a search, with room for a
// loaded machine.
constexpr int twoRoundsMs = 3000 + 2000 + 10000 + 2000 + loadMs;

const QString notFound = QStringLiteral("Could not find Vuno X");

Scenario oneVuno()
{
    return Scenario().vuno(WindowRig::vunoAddress);
}

QJsonObject vunoAt(const QString &address)
{
    return {{"kind", "vuno"}, {"address", address}};
}

bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

int searchAgainIn(WindowRig &rig)
{
    return rig.device().property("searchAgainIn").toInt();
}

// The emulator's clock (ms) of the first `event` line after `after`.
qint64 firstAfter(const EmulatedStack &stack, const QString &event, qint64 after)
{
    for (const QJsonObject &line : stack.events(event)) {
        const qint64 t = line.value("t").toInteger();
        if (t > after)
            return t;
    }
    return -1;
}

} // namespace

// After every outcome that leaves no device loaded, the window searches
// again by itself: nothing here presses the banner unless it says so. Each
// case runs in its own process (a process has one system bus).
class SearchAgainTest : public QObject
{
    Q_OBJECT

private slots:
    void deviceSwitchedOnLaterLoadsWithoutInput()
    {
        WindowRig rig;
        QVERIFY(rig.start(Scenario()));
        QElapsedTimer opened;
        opened.start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), notFound, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(searchAgainIn(rig) > 0, 2000);

        QTest::qWait(qMax<qint64>(0, 5000 - opened.elapsed()));
        QVERIFY2(rig.stack().addDevice(vunoAt(WindowRig::vunoAddress)),
                 qPrintable(rig.stack().errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), twoRoundsMs);
        QCOMPARE(rig.errorMsg(), QString());
        QCOMPARE(searchAgainIn(rig), -1);
        QVERIFY(rig.log().count("start search") >= 2);
    }

    // The device goes out of range and comes back 4 s later; the first search
    // after the loss comes no sooner than 3 s after it.
    void deviceBackAfterLinkLossReloads()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(27, 80)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 80);

        QVERIFY(rig.stack().removeDevice(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        QCOMPARE(rig.disconnectedCount(), 1);
        QVERIFY(searchAgainIn(rig) > 0);
        QTest::qWait(4000);
        // Back, with a setting changed meanwhile: the page shows it, read afresh.
        QJsonObject device = vunoAt(WindowRig::vunoAddress);
        device.insert("firmware", QJsonObject{{"settings", QJsonObject{{"27", 61}}}});
        QVERIFY(rig.stack().addDevice(device));

        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), twoRoundsMs);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 61);
        QCOMPARE(rig.errorMsg(), QString());
        const QList<QJsonObject> drops = rig.stack().events("link-dropped");
        QCOMPARE(drops.size(), 1);
        const qint64 dropped = drops.first().value("t").toInteger();
        const qint64 searched = firstAfter(rig.stack(), "discovery-start", dropped);
        QVERIFY(searched > 0);
        QVERIFY2(searched - dropped >= 3000, qPrintable(QString::number(searched - dropped)));
    }

    // What is missing is named, and the window loads once it is there.
    void missingStack_data()
    {
        QTest::addColumn<bool>("serviceRunning");
        QTest::addColumn<QString>("message");
        QTest::newRow("no adapter") << true << QStringLiteral("No Bluetooth adapter found.");
        QTest::newRow("no service")
            << false << QStringLiteral("The Bluetooth service is not running.");
    }

    void missingStack()
    {
        QFETCH(bool, serviceRunning);
        QFETCH(QString, message);
        WindowRig rig;
        QVERIFY(
            rig.start(oneVuno().adapter({{"present", !serviceRunning}}), [&](EmulatedStack &stack) {
                return serviceRunning || stack.setServiceRunning(false);
            }));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), message, 5000);
        QVERIFY(searchAgainIn(rig) > 0);
        // Still missing at the next search: the same message, no other.
        QTRY_COMPARE_WITH_TIMEOUT(rig.log().count("start search"), 2, 3000 + 2000);
        QTRY_VERIFY_WITH_TIMEOUT(searchAgainIn(rig) > 0, 2000);
        const QStringList shown = rig.errors().filter(QRegularExpression("."));
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>{message});

        QVERIFY2(serviceRunning ? rig.stack().setAdapterPresent(true)
                                : rig.stack().setServiceRunning(true),
                 qPrintable(rig.stack().errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), twoRoundsMs);
        QCOMPARE(rig.errorMsg(), QString());
    }

    // The system brings the link back up (it holds the device for the
    // pointer): loaded at once, not at the next search on the schedule.
    void linkReconnectedBySystemLoadsAtOnce()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().connection({{"heldBySystem", true}})));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);

        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        const int searches = rig.log().count("start search");
        QVERIFY(rig.stack().systemConnect(WindowRig::vunoAddress));

        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.log().count("searching at once: the system connected the device"), 1);
        QCOMPARE(rig.log().count("start search"), searches + 1);
        // The link stays the system's: the program never connected it.
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    void twoDevicesUntilOneLeaves()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().vuno(WindowRig::otherVunoAddress)));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("Several Vuno X are in range. Choose one."), 5000);
        QVERIFY(rig.stack().removeDevice(WindowRig::otherVunoAddress));

        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), twoRoundsMs);
        QCOMPARE(DeviceProbe::currentDeviceAddress(rig.device()), WindowRig::vunoAddress);
        QCOMPARE(rig.stack().events("connect").size(), 1);
        QCOMPARE(rig.stack().events("connect").first().value("device").toString(),
                 WindowRig::vunoAddress);
    }

    // The schedule backs off while the device stays away; a press searches at
    // once and starts it over. The countdown never repeats the message, and
    // changes only in steps of five seconds, the short first wait shown whole.
    void bannerPressSearchesAtOnce()
    {
        WindowRig rig;
        QVERIFY(rig.start(Scenario()));
        QList<int> shown;
        QObject::connect(&rig.device(), &Device::searchAgainInChanged, &rig.device(),
                         [&] { shown.append(searchAgainIn(rig)); });
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), notFound, 5000);
        QCOMPARE(searchAgainIn(rig), 3);
        QTRY_COMPARE_WITH_TIMEOUT(rig.log().count("start search"), 2, 3000 + 2000);
        QTRY_COMPARE_WITH_TIMEOUT(searchAgainIn(rig), 10, 4000);
        QTRY_COMPARE_WITH_TIMEOUT(searchAgainIn(rig), 5, 10000);
        // One message per outcome, however many seconds were counted down.
        QCOMPARE(rig.errors(), (QStringList{notFound, notFound}));
        const QSet<int> steps = {-1, 3, 5, 10};
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY2(steps.contains(shown[i]), qPrintable(QDebug::toString(shown)));
            if (i > 0 && shown[i] != -1 && shown[i - 1] != -1)
                QVERIFY2(shown[i] < shown[i - 1], qPrintable(QDebug::toString(shown)));
        }
        QVERIFY2(shown.contains(10) && shown.contains(5), qPrintable(QDebug::toString(shown)));

        rig.clickBanner();
        QCOMPARE(rig.log().count("start search"), 3);
        QCOMPARE(rig.device().property("scanning").toBool(), true);
        QCOMPARE(searchAgainIn(rig), -1);
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), notFound, 5000);
        QCOMPARE(searchAgainIn(rig), 3);
    }
};

QTEST_GUILESS_MAIN(SearchAgainTest)
#include "tst_searchagain.moc"
