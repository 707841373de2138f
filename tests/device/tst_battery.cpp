/*
 * Checks how a device's battery level and firmware revision are read, followed, rejected and
 * cleared. A case describes an emulated device in a Scenario, starts it through a WindowRig and
 * waits for the load to finish. It then compares what batteryState() shows with what the emulated
 * stack and the application log recorded. The level comes first by a read and later by
 * notifications, so the cases that change it on the device wait for the stack's start-notify entry
 * first. An unknown level is -1, and an unknown firmware revision is an empty string.
 */
#include "windowrig.h"

#include <QJsonArray>
#include <QTest>

namespace {

constexpr int loadMs = 10000;
const QString levelUuid = QStringLiteral("00002a19-0000-1000-8000-00805f9b34fb");
const QString revisionUuid = QStringLiteral("00002a26-0000-1000-8000-00805f9b34fb");

int level(WindowRig &rig)
{
    return rig.device().batteryState()->level();
}

QString firmware(WindowRig &rig)
{
    return rig.device().batteryState()->firmware();
}

// Counts by prefix, so a message is found whatever value follows it; a second complaint about
// other bytes would raise the count too.
int linesStarting(WindowRig &rig, const QString &start)
{
    const QStringList lines = rig.log().lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const QString &line) { return line.startsWith(start); }));
}

// False if the rig does not start or the load takes longer than loadMs. The wait is skipped when
// the start fails.
bool loadWith(WindowRig &rig, const Scenario &scenario)
{
    return rig.start(scenario) &&
           QTest::qWaitFor([&] { return rig.device().isLoadDone(); }, loadMs);
}

} // namespace

// Lets a Scenario travel through a test table as a QVariant, for addColumn and QFETCH. The macro
// has to stand at global scope, ahead of the code that uses the type.
Q_DECLARE_METATYPE(Scenario)

// The battery level and firmware revision from the device's standard
// services, against the emulated device; a process per case.
class BatteryTest : public QObject
{
    Q_OBJECT

private slots:
    void shownOnceLoadedAndFollowsTheDevice()
    {
        WindowRig rig;
        QVERIFY(loadWith(rig, Scenario()
                                  .vuno(WindowRig::vunoAddress)
                                  .batteryLevel(64)
                                  .firmwareRevision(QStringLiteral("2.0.1"))));
        // Polled, because a finished load covers the settings only; the battery and firmware reads
        // may still be under way.
        QTRY_COMPARE_WITH_TIMEOUT(level(rig), 64, 3000);
        QVERIFY(!rig.device().batteryState()->isLow());
        QTRY_COMPARE_WITH_TIMEOUT(firmware(rig), QStringLiteral("2.0.1"), 3000);

        QVERIFY(rig.stack().waitForLog("start-notify", {{"characteristic", levelUuid}}, 3000));
        // The level is a single byte holding the percentage. Going from 64 to 10 also crosses into
        // the low range, so isLow() has to change with the notification and not just with the
        // first read.
        QCOMPARE(rig.stack().setBatteryLevel(WindowRig::vunoAddress, QByteArray(1, char(10))),
                 true);
        QTRY_COMPARE_WITH_TIMEOUT(level(rig), 10, 3000);
        QVERIFY(rig.device().batteryState()->isLow());
        QCOMPARE(rig.errors(), QStringList());
    }

    // Their reads share Qt's one queue of GATT operations with the UART
    // commands: they begin only once the last setting has been answered.
    void readsWaitForTheExchange()
    {
        WindowRig rig;
        QVERIFY(loadWith(rig, Scenario().vuno(WindowRig::vunoAddress)));
        // The scenario sets neither value, so 87 is the emulated device's own default level.
        QTRY_VERIFY_WITH_TIMEOUT(level(rig) == 87 && !firmware(rig).isEmpty(), 3000);

        const QList<QJsonObject> log = rig.stack().log();
        // Positions in the stack's log, with -1 for not seen. The last answer is overwritten by
        // each later one, while the first read is kept once set.
        qsizetype lastAnswer = -1;
        qsizetype firstRead = -1;
        for (qsizetype i = 0; i < log.size(); ++i) {
            const QJsonObject &line = log.at(i);
            const QString event = line.value("event").toString();
            const QString characteristic = line.value("characteristic").toString();
            if (event == QLatin1String("notify") && line.value("source") == QLatin1String("reply"))
                lastAnswer = i;
            if (firstRead < 0 && event.contains(QLatin1String("read")) &&
                (characteristic == levelUuid || characteristic == revisionUuid))
                firstRead = i;
        }
        // One write per setting means that no request was repeated, so the last reply in the log
        // belongs to the last setting.
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).size(), Conf::Count);
        QVERIFY(lastAnswer >= 0);
        QVERIFY2(firstRead > lastAnswer, qPrintable(QStringLiteral("first read at line %1, last "
                                                                   "answer at line %2")
                                                        .arg(firstRead)
                                                        .arg(lastAnswer)));
    }

    void absentServiceShowsNothing_data()
    {
        QTest::addColumn<Scenario>("scenario");
        // Tells which service is left: true when the battery service is present and the device
        // information is missing, false for the reverse.
        QTest::addColumn<bool>("battery");

        QTest::newRow("no battery service")
            << Scenario().vuno(WindowRig::vunoAddress).withoutBatteryService() << false;
        QTest::newRow("no device information")
            << Scenario().vuno(WindowRig::vunoAddress).withoutDeviceInformation() << true;
    }

    // The service that is there is read; the one that is not shows nothing
    // and is not asked for.
    void absentServiceShowsNothing()
    {
        QFETCH(Scenario, scenario);
        QFETCH(bool, battery);
        WindowRig rig;
        QVERIFY(loadWith(rig, scenario));
        // Each branch first waits for the value of the service that is present. Only then does the
        // absence of the other value, and of a read for it, mean something.
        if (battery) {
            QTRY_COMPARE_WITH_TIMEOUT(level(rig), 87, 3000);
            QVERIFY(rig.stack().waitForLog("start-notify", {{"characteristic", levelUuid}}, 3000));
            QCOMPARE(firmware(rig), QString());
            QCOMPARE(rig.stack().events("read", {{"characteristic", revisionUuid}}).size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(firmware(rig), QStringLiteral("1.4.2"), 3000);
            QCOMPARE(level(rig), -1);
            QCOMPARE(rig.stack().events("read", {{"characteristic", levelUuid}}).size(), 0);
        }
        // A missing service is not treated as a garbled level, which would have logged a line with
        // this prefix.
        QCOMPARE(linesStarting(rig, "battery"), 0);
        QCOMPARE(rig.errors(), QStringList());
    }

    void garbledLevelShowsNothing_data()
    {
        QTest::addColumn<QString>("hex");

        QTest::newRow("no bytes") << "";
        // The first byte, 0x40, would be a valid level of 64 on its own, so this row fails if only
        // the first byte is looked at.
        QTest::newRow("two bytes") << "4000";
        // One byte of the right length, but 0xc8 is 200 and so no percentage.
        QTest::newRow("above 100") << "c8";
    }

    // Shown as unknown and logged once, however often the device sends it;
    // a sound level afterwards is shown again.
    void garbledLevelShowsNothing()
    {
        QFETCH(QString, hex);
        WindowRig rig;
        QVERIFY(loadWith(rig, Scenario().vuno(WindowRig::vunoAddress).batteryLevelHex(hex)));
        // The information service is read after the battery's, in one queue.
        QTRY_COMPARE_WITH_TIMEOUT(firmware(rig), QStringLiteral("1.4.2"), 3000);
        // A level that was never read is -1 as well, so this check counts only because the
        // firmware revision has already arrived.
        QCOMPARE(level(rig), -1);
        QCOMPARE(rig.log().count("battery level not understood: " + hex), 1);

        QVERIFY(rig.stack().waitForLog("start-notify", {{"characteristic", levelUuid}}, 3000));
        const QByteArray garbled = QByteArray::fromHex(hex.toLatin1());
        // The same bytes now come as a notification, followed by a level of 30. Once 30 shows, the
        // garbled one has been passed, and the count of one below covers both the read and this
        // notification.
        QCOMPARE(rig.stack().setBatteryLevel(WindowRig::vunoAddress, garbled), true);
        QCOMPARE(rig.stack().setBatteryLevel(WindowRig::vunoAddress, QByteArray(1, char(30))),
                 true);
        QTRY_COMPARE_WITH_TIMEOUT(level(rig), 30, 3000);
        QCOMPARE(linesStarting(rig, "battery level not understood"), 1);
        // Garbled bytes after a sound level put it back to unknown: 30 must not stay on show.
        QCOMPARE(rig.stack().setBatteryLevel(WindowRig::vunoAddress, garbled), true);
        QTRY_COMPARE_WITH_TIMEOUT(level(rig), -1, 3000);
        QCOMPARE(rig.errors(), QStringList());
    }

    void garbledFirmwareShowsNothing()
    {
        WindowRig rig;
        // The revision holds an escape character and a terminal's clear-screen sequence. The whole
        // text is dropped; the readable "1.4" in front of it is not kept.
        QVERIFY(loadWith(rig, Scenario()
                                  .vuno(WindowRig::vunoAddress)
                                  .firmwareRevision(QStringLiteral("1.4\u001b[2J"))));
        QTRY_COMPARE_WITH_TIMEOUT(linesStarting(rig, "firmware revision not understood"), 1, 3000);
        QCOMPARE(firmware(rig), QString());
        // Rejecting the revision leaves the level alone. It needs no wait, since the battery is
        // read first.
        QCOMPARE(level(rig), 87);
    }

    void clearedWhenTheLinkGoes()
    {
        WindowRig rig;
        QVERIFY(loadWith(rig, Scenario().vuno(WindowRig::vunoAddress).batteryLevel(40)));
        // Both values must be on show before the link drops, or finding them empty afterwards
        // would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(level(rig) == 40 && !firmware(rig).isEmpty(), 3000);

        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 3000);
        QCOMPARE(level(rig), -1);
        QCOMPARE(firmware(rig), QString());

        // The click brings the device back through a whole new load, hence the longer limit. The
        // level of 40 has to be read afresh, as the old one was cleared.
        rig.clickBanner();
        QTRY_COMPARE_WITH_TIMEOUT(level(rig), 40, loadMs);
    }

    // On a link the system keeps, our notification session on the level
    // ends with our use of the link, as the UART's does.
    void heldLinkLeftWithoutOurNotifications()
    {
        WindowRig rig;
        QVERIFY(loadWith(
            rig, Scenario().vuno(WindowRig::vunoAddress).connection({{"heldBySystem", true}})));
        QVERIFY(rig.stack().waitForLog("start-notify", {{"characteristic", levelUuid}}, 3000));
        // Nothing has been stopped so far, so the stop-notify awaited below can only come from the
        // disconnection.
        QCOMPARE(rig.stack().events("stop-notify", {{"characteristic", levelUuid}}).size(), 0);

        // As the reconnection after a service error does.
        QMetaObject::invokeMethod(&rig.device(), "disconnectFromDevice");
        QVERIFY(rig.stack().waitForLog("stop-notify", {{"characteristic", levelUuid}}, 6000));
        QCOMPARE(level(rig), -1);
        // The link itself stays up; only the notifications and the level shown have gone.
        QCOMPARE(rig.eventCount("link-dropped"), 0);
    }
};

// The class is defined in this source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(BatteryTest)
#include "tst_battery.moc"
