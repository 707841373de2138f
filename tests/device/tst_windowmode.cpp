#include "windowrig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

using Flags = WindowRig::Flags;

namespace {

const QString uartServiceLine = QStringLiteral("service {6e400001-b5a3-f393-e0a9-e50e24dcca9e}");

// A full load takes one discovery run (2 s) and nine exchanges.
constexpr int loadMs = 10000;

Scenario oneVuno()
{
    return Scenario().vuno(WindowRig::vunoAddress);
}

enum class Ending { CloseWindow, ServiceError, LinkLoss };

} // namespace

Q_DECLARE_METATYPE(Scenario)

// The window-mode backend against the emulated stack. Each case runs in its
// own process (see CMakeLists.txt): a process has one system bus.
class WindowModeTest : public QObject
{
    Q_OBJECT

private slots:
    void oneDeviceFoundConnectsAndLoads()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(31, 1).setting(27, 55)));
        QCOMPARE(rig.flags(), (Flags{true, false, false, false, true}));
        QVERIFY(rig.logInOrder(
            {"constructor", "start search", "spinner 1 scan 1 conn 0 load 0 connected 0"}));

        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.flags(), (Flags{false, false, true, true, false}));
        QVERIFY(rig.logInOrder({"found vuno " + WindowRig::vunoAddress, "scan done",
                                "creating controller", "connected", uartServiceLine,
                                "found the service", "service scan done",
                                "service details discover", "enabling notify", "tx: get 31",
                                "spinner 0 scan 0 conn 0 load 1 connected 1"}));
        QCOMPARE(rig.log().count("found the service"), 1);
        QVERIFY2(rig.log().lines().filter(QRegularExpression("^service \\{")).size() > 1,
                 "the device offers more than the UART service");
        const QStringList out = rig.log().stdoutLines();
        QCOMPARE(out.mid(0, 2),
                 (QStringList{"scan services", "connecting to " + WindowRig::vunoAddress + " 0"}));
        QVERIFY(!out.contains("rx no read"));

        // The road: searching, connecting (search already over), connected and
        // loading, loaded.
        const QList<Flags> road = rig.road();
        const QList<Flags> milestones = {{true, false, false, false, true},
                                         {false, true, false, false, true},
                                         {false, false, true, false, true},
                                         {false, false, true, true, false}};
        int at = 0;
        for (const Flags &m : milestones) {
            at = road.indexOf(m, at);
            QVERIFY2(at >= 0, qPrintable(QDebug::toString(m)));
        }
        for (const Flags &f : road)
            QVERIFY2(!(f.connecting && f.scanning), "connecting while still scanning");

        QCOMPARE(rig.uartEventCount("start-notify"), 1);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress).value(0), QStringLiteral("get 31"));
        QCOMPARE(rig.device().property("confBuzzer").toBool(), true);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 55);
        QCOMPARE(rig.errorMsg(), QString());
        QCOMPARE(rig.errors(), QStringList());
    }

    void noDeviceFound()
    {
        WindowRig rig;
        QVERIFY(rig.start(
            Scenario().device("F4:12:FA:6C:3B:09", {{"kind", "le"}, {"name", "Other mouse"}})));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Could not find Vuno X"), 5000);
        QVERIFY2(clock.elapsed() < 3500, "the search ends after about two seconds");
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, false}));
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    // Two units in range: the window lists them, connects none and says so.
    void twoDevicesAreListed()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().vuno(WindowRig::otherVunoAddress).appearAfter(300)));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("Several Vuno X are in range. Choose one."), 5000);
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, false}));
        QCOMPARE(rig.device().property("units").toList().size(), 2);
        QTest::qWait(500);
        QCOMPARE(rig.eventCount("connect"), 0);
        QVERIFY(!DeviceProbe::controller(rig.device()));
    }

    void lookAlikesAreIgnored_data()
    {
        QTest::addColumn<QJsonObject>("device");
        QTest::newRow("classic-only") << QJsonObject{{"kind", "classic"}, {"name", "Vuno X"}};
        QTest::newRow("lower-case") << QJsonObject{{"kind", "vuno"}, {"name", "vuno x"}};
        QTest::newRow("trailing-blank") << QJsonObject{{"kind", "vuno"}, {"name", "Vuno X "}};
        QTest::newRow("prefix") << QJsonObject{{"kind", "vuno"}, {"name", "Vuno X2"}};
    }

    void lookAlikesAreIgnored()
    {
        QFETCH(QJsonObject, device);
        WindowRig rig;
        QVERIFY(rig.start(Scenario().device(WindowRig::vunoAddress, device)));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Could not find Vuno X"), 5000);
        QCOMPARE(rig.log().lines().filter("found vuno").size(), 0);
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    // While the adapter is off nothing searches; its coming on starts the
    // search, with no click.
    void adapterOffThenOnLoadsWithoutInput()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().adapter({{"powered", false}})));
        QCOMPARE(rig.errorMsg(), QStringLiteral("The Bluetooth adapter is powered off."));
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, false}));
        QCOMPARE(rig.device().property("searchAgainIn").toInt(), -1);
        QTest::qWait(4500); // longer than the first wait of the schedule
        QCOMPARE(rig.log().count("start search"), 1);
        QCOMPARE(rig.eventCount("discovery-start"), 0);
        // The message came with the window; nothing after it while it waits.
        QCOMPARE(rig.errors(), QStringList());

        QVERIFY(rig.stack().setPowered(true));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.log().count("searching at once: the adapter is on"), 1);
        QCOMPARE(rig.errorMsg(), QString());
    }

    void connectionTimeout()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().connection({{"resolveServices", false}})));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("connecting").toBool(), 5000);
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("No device found"), 6000);
        QVERIFY2(clock.elapsed() > 2500, "the attempt is given three seconds");
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, false}));
        QVERIFY(
            rig.logInOrder({"disconnect", "Could not connect to : ", "No more addresses to try"}));
        QVERIFY(rig.eventCount("disconnect") >= 1);
        // The next attempt is the window's own search, after the first wait
        // of its schedule: none before.
        QTest::qWait(1500);
        QCOMPARE(rig.eventCount("connect"), 1);
        QCOMPARE(rig.errorMsg(), QStringLiteral("No device found"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.eventCount("connect"), 2, 3000 + 2000 + 5000);
    }

    // The device completes the connection while the abandoned attempt's
    // disconnection is still under way. The user sees the timeout's outcome
    // alone, and the late link is released.
    void connectionCompletingAfterTimeoutShowsOneOutcome()
    {
        WindowRig rig;
        QVERIFY(
            rig.start(oneVuno().connection({{"resolveMs", 3300}, {"disconnectLatencyMs", 1500}})));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("No device found"), 8000);
        QVERIFY(rig.stack().waitForLog("services-resolved", {}, 3000));
        QVERIFY(rig.stack().waitForLog("link-dropped", {{"reason", "local"}}, 4000));
        QTest::qWait(500);
        QCOMPARE(rig.errorMsg(), QStringLiteral("No device found"));
        // The tear-down and the timeout's text come in one go.
        QCOMPARE(rig.errors(), (QStringList{"", "Disconnected", "No device found"}));
        QCOMPARE(rig.disconnectedCount(), 1);
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, false}));
        QCOMPARE(rig.log().indexOf("connected"), -1);
        QVERIFY(!DeviceProbe::controller(rig.device()));
    }

    void serviceErrorReconnectsAfterThreeSeconds()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().commandFault(
            "get 28",
            {{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"}}}, {"times", 1}})));
        const QString retrying = QStringLiteral("Connection error; connecting again in 3 seconds");
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), retrying, loadMs);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.log().count("disconnected") == 1, 6000);
        QVERIFY2(clock.elapsed() > 2500, "the reconnection waits three seconds");
        QVERIFY(rig.logInOrder({"service error 2", "disconnect", "disconnected", "start search"}));
        const QStringList out = rig.log().stdoutLines();
        QVERIFY(out.indexOf("clear") >= 0 && out.indexOf("clear done") > out.indexOf("clear"));

        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.eventCount("connect"), 2);
        QCOMPARE(rig.disconnectedCount(), 0);
        QVERIFY(!rig.errors().contains("Disconnected"));
        QCOMPARE(rig.errors().first(), retrying);
        QCOMPARE(rig.errorMsg(), QString()); // emptied by the tear-down
    }

    void serviceErrorsWithinThreeSecondsReconnectOnce()
    {
        WindowRig rig;
        // The first "get" fails three times, once a second as the fetch retries it.
        QVERIFY(rig.start(oneVuno().commandFault(
            "get 31",
            {{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"}}}, {"times", 3}})));
        QTRY_VERIFY_WITH_TIMEOUT(rig.log().count("service error 2") == 3, loadMs);
        QTRY_VERIFY_WITH_TIMEOUT(rig.eventCount("connect") == 2, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QTest::qWait(4000);
        QCOMPARE(rig.eventCount("connect"), 2);
        QCOMPARE(rig.log().count("disconnected"), 1);
    }

    // A link that comes up but whose UART service cannot be set up ends in a
    // message; the banner's click drops that link and searches again, and
    // with the fault gone the page loads.
    void deadEndsLeadOn_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("withinMs");
        // Commands the device saw before the message.
        QTest::addColumn<QStringList>("writes");
        const QString connecting = QStringLiteral("Error connecting to device.");
        QTest::newRow("no-uart-service")
            << oneVuno().withoutUartService() << connecting << 1000 << QStringList();
        QTest::newRow("details-never-complete")
            << oneVuno().fault("failCccdRead", true) << connecting << 3600 << QStringList();
        QTest::newRow("write-without-write-property")
            << oneVuno().withoutWriteFlag() << QStringLiteral("Can't write to device") << 1000
            << QStringList();
        QTest::newRow("settings-never-answered")
            << oneVuno().commandFault("get 31", {{"noReply", true}})
            << QStringLiteral("Error getting Vuno configs") << 6500
            << QStringList(5, QStringLiteral("get 31"));
    }

    void deadEndsLeadOn()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QString, message);
        QFETCH(int, withinMs);
        QFETCH(QStringList, writes);

        WindowRig rig;
        QVERIFY(rig.start(scenario));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("connected").toBool(), 5000);
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), message, 6000);
        QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(rig.flags(), (Flags{false, false, true, false, true}));
        QCOMPARE(rig.eventCount("start-notify"), writes.isEmpty() ? 0 : 1);
        QCOMPARE(rig.stack().writes(WindowRig::vunoAddress), writes);

        QVERIFY(rig.updateDevice({{"address", WindowRig::vunoAddress}}));
        rig.clickBanner();
        QCOMPARE(rig.errorMsg(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.errorMsg(), QString());
        QCOMPARE(rig.eventCount("disconnect"), 1);
        QCOMPARE(rig.eventCount("connect"), 2);
        QCOMPARE(rig.disconnectedCount(), 0);
        QCOMPARE(rig.log().count("start discovery but already connected?"), 0);
    }

    // The device drops out of range and comes back during one search; the
    // search reports it twice, with what it advertises the second time.
    void deviceReportedTwiceConnectsOnce()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().appearAfter(200)));
        QVERIFY(rig.stack().waitForLog("device-found", {{"device", WindowRig::vunoAddress}}, 2000));
        QVERIFY(rig.stack().removeDevice(WindowRig::vunoAddress));
        QVERIFY(rig.stack().addDevice(
            {{"address", WindowRig::vunoAddress},
             {"rssi", -45},
             {"advertisedUuids", QJsonArray{"6e400001-b5a3-f393-e0a9-e50e24dcca9e",
                                            "0000180f-0000-1000-8000-00805f9b34fb"}}}));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.stack().events("device-found", {{"device", WindowRig::vunoAddress}}).size(),
                 2);
        QCOMPARE(rig.log().count("found vuno " + WindowRig::vunoAddress), 1);
        QCOMPARE(rig.eventCount("connect"), 1);
        QCOMPARE(rig.errors(), QStringList());
    }

    // Whoever ends our use of a device, the program disconnects only a link
    // it opened itself: a link the system held before (the user's pointer)
    // stays up, and only our notifications stop.
    void linkEndings_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("programDisconnects");
        QTest::newRow("held-close") << int(Ending::CloseWindow) << true << 0;
        QTest::newRow("own-close") << int(Ending::CloseWindow) << false << 1;
        QTest::newRow("held-service-error") << int(Ending::ServiceError) << true << 0;
        QTest::newRow("own-service-error") << int(Ending::ServiceError) << false << 1;
        QTest::newRow("held-link-loss") << int(Ending::LinkLoss) << true << 0;
        QTest::newRow("own-link-loss") << int(Ending::LinkLoss) << false << 0;
    }

    void linkEndings()
    {
        QFETCH(int, ending);
        QFETCH(bool, held);
        QFETCH(int, programDisconnects);

        Scenario scenario = oneVuno();
        if (held)
            scenario.connection({{"heldBySystem", true}});
        if (ending == int(Ending::ServiceError))
            scenario.commandFault(
                "get 28",
                {{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"}}}, {"times", 1}});
        WindowRig rig;
        QVERIFY(rig.start(scenario));
        // The failed write may come before the first load is done: the
        // command it carried is waited for as a lost one.
        if (ending == int(Ending::ServiceError))
            QTRY_COMPARE_WITH_TIMEOUT(rig.errors().value(0),
                                      QStringLiteral("Connection error; connecting again in 3 seconds"),
                                      loadMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.log().count("the system holds the link already"), held ? 1 : 0);

        switch (Ending(ending)) {
        case Ending::CloseWindow:
            rig.closeWindow();
            break;
        case Ending::ServiceError:
            // Three seconds' wait, then a new search and set-up.
            QTRY_COMPARE_WITH_TIMEOUT(rig.uartEventCount("start-notify"), 2, 8000);
            QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
            QCOMPARE(rig.log().count("the system holds the link already"), held ? 2 : 0);
            // Held: our first notification session was ended before the second began.
            QCOMPARE(rig.uartEventCount("stop-notify"), held ? 1 : 0);
            break;
        case Ending::LinkLoss:
            QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
            QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 3000);
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.eventCount("disconnect"), programDisconnects, 2000);
        QTest::qWait(500);
        QCOMPARE(rig.eventCount("disconnect"), programDisconnects);
        // Qt reuses a link the system holds and never asks to connect it.
        QCOMPARE(rig.eventCount("connect"),
                 held ? 0 : (ending == int(Ending::ServiceError) ? 2 : 1));
        if (held && ending != int(Ending::LinkLoss))
            QCOMPARE(rig.eventCount("link-dropped"), 0);
    }

    // The adapter switched off at any step: its own message, and once it is
    // switched on again the page loads with no click.
    void adapterOff_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("searching") << oneVuno().appearAfter(1500) << QByteArray("scanning");
        QTest::newRow("connecting")
            << oneVuno().connection({{"latencyMs", 1500}}) << QByteArray("connecting");
        QTest::newRow("loaded") << oneVuno() << QByteArray("loadDone");
    }

    void adapterOff()
    {
        QFETCH(Scenario, scenario);
        QFETCH(QByteArray, step);

        WindowRig rig;
        QVERIFY(rig.start(scenario));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property(step).toBool(), loadMs);
        QVERIFY(rig.stack().setPowered(false));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("The Bluetooth adapter is powered off."), 2500);
        QTest::qWait(3500); // past the connection timeout
        QCOMPARE(rig.errorMsg(), QStringLiteral("The Bluetooth adapter is powered off."));
        QCOMPARE(rig.flags().connected, false);

        QVERIFY(rig.stack().setPowered(true));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.errorMsg(), QString());
    }

    void notifyCharacteristicWithoutRead()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().withoutNotifyRead()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QCOMPARE(rig.log().stdoutLines().count("rx no read"), 1);
        QCOMPARE(rig.errors(), QStringList());
    }

    void linkLostWhenLoaded()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().setting(27, 80)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        const int searches = rig.log().count("start search");

        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        QCOMPARE(rig.disconnectedCount(), 1);
        QCOMPARE(rig.flags(), (Flags{false, false, false, false, true}));
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 0); // back to its initial value
        QVERIFY(!DeviceProbe::controller(rig.device()));

        QTest::qWait(2500);
        QCOMPARE(rig.log().count("start search"), searches);
        QCOMPARE(rig.disconnectedCount(), 1);
        QCOMPARE(rig.errors().count("Disconnected"), 1);

        // The device is still there: the search the window makes by itself,
        // no sooner than 3 s after the loss, loads it again.
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), 3000 + loadMs);
        QCOMPARE(rig.log().count("start search"), searches + 1);
        QCOMPARE(rig.device().property("confSpeedH").toInt(), 80);
        QCOMPARE(rig.errorMsg(), QString());
    }

    // A controller released by clear() may still report before its deferred
    // deletion; such a report must not act on the backend.
    void releasedControllerReportsAreIgnored()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QLowEnergyController *old = DeviceProbe::controller(rig.device());
        QVERIFY(old);
        rig.device().clear();
        QCOMPARE(rig.errorMsg(), QString());

        LogCapture log;
        emit old->disconnected();
        emit old->connected();
        emit old->discoveryFinished();
        QCOMPARE(rig.disconnectedCount(), 0);
        QCOMPARE(rig.errorMsg(), QString());
        QVERIFY(!rig.device().property("connected").toBool());
        QCOMPARE(log.lines(), QStringList());
    }

    // scanServices() replaces a controller that still exists; the old one may
    // report before its deferred deletion.
    void replacedControllerReportsAreIgnored()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno()));
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().property("loadDone").toBool(), loadMs);
        QLowEnergyController *old = DeviceProbe::controller(rig.device());

        LogCapture log;
        QVERIFY(QMetaObject::invokeMethod(&rig.device(), "scanServices",
                                          Q_ARG(QString, WindowRig::vunoAddress)));
        QLowEnergyController *replacement = DeviceProbe::controller(rig.device());
        QVERIFY(replacement && replacement != old);
        QVERIFY(log.indexOf("deleting old controller") >= 0);
        QVERIFY(rig.device().property("connecting").toBool());

        emit old->disconnected();
        emit old->connected();
        QCOMPARE(DeviceProbe::controller(rig.device()), replacement);
        QCOMPARE(rig.disconnectedCount(), 0);
        QCOMPARE(rig.errorMsg(), QString());
        QVERIFY(rig.device().property("connecting").toBool());
        QCOMPARE(log.stdoutLines().count("clear"), 0);
    }

    // A refused connection is only logged by the error handler; the
    // connection timeout ends the attempt.
    void controllerErrorIsOnlyLogged()
    {
        WindowRig rig;
        QVERIFY(rig.start(oneVuno().connection(
            {{"error", QJsonObject{{"name", "org.bluez.Error.Failed"}, {"message", "Refused"}}}})));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.log()
                                      .lines()
                                      .filter(QRegularExpression(
                                          R"(^Error:  ".+"   QLowEnergyController::UnknownError$)"))
                                      .isEmpty(),
                                 5000);
        QCOMPARE(rig.errors(), QStringList());
        QVERIFY(rig.device().property("connecting").toBool());
        QVERIFY(rig.device().property("controllerError").toBool());

        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("No device found"), 5000);
        // The controller was already unconnected: the tear-down ran at once,
        // then the timeout set its own text.
        QCOMPARE(rig.errors(), (QStringList{"", "Disconnected", "No device found"}));
        QVERIFY(rig.logInOrder({"controller state changed 1", "controller state changed 0"}));
        QCOMPARE(rig.eventCount("connect"), 1);
    }
};

QTEST_GUILESS_MAIN(WindowModeTest)
#include "tst_windowmode.moc"
