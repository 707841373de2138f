/*
 * Checks how a Device reports its state to the page: the busy indicator, the error text and the
 * controller error. For the indicator, DeviceProbe sets the four flags and the opposite of the
 * expected result, and then asks for a recompute, so a correct result always shows as a change.
 * The start-up test instead captures the log before the Device exists, because the search begins
 * in the constructor.
 */
#include "deviceprobe.h"
#include "logcapture.h"

#include <QSignalSpy>
#include <QTest>

// Busy indicator rule, error text writes and start-up without a Bluetooth
// stack. The test environment points the system bus at nothing, so the
// discovery agent cannot start.
class DeviceStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void startWithoutBluetoothStack()
    {
        LogCapture log;
        Device device;
        // The search fails for want of a Bluetooth service, and says so.
        QCOMPARE(device.property("errorMsg").toString(),
                 QStringLiteral("The Bluetooth service is not running."));
        QVERIFY(!device.property("scanning").toBool());
        QVERIFY(!device.property("showSpinner").toBool());
        const int constructed = log.indexOf("constructor");
        QVERIFY(constructed >= 0);
        // Searched from the constructor's line onwards, so the search is shown to start after it.
        QVERIFY(log.indexOf("start search", constructed) > constructed);
        // 1 is the value of Qt's InputOutputError, the error behind the text checked above.
        QVERIFY(log.stdoutLines().contains("scan error1"));
        // The indicator logs a line when it changes, so the failed start must not have switched it
        // on even briefly.
        for (const QString &line : log.lines())
            QVERIFY2(!line.startsWith("spinner"), qPrintable(line));
    }

    void statusRule_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("loadDone");
        // The expected result: on while connecting or scanning, or while connected with the load
        // not done.
        QTest::addColumn<bool>("spinner");

        QTest::newRow("connecting") << true << false << false << false << true;
        QTest::newRow("connecting while connected and loaded")
            << true << true << true << true << true;
        QTest::newRow("scanning") << false << true << false << false << true;
        // Load done counts only together with connected; left over from an earlier link it does
        // not turn the indicator off.
        QTest::newRow("scanning with stale loaded flag") << false << true << false << true << true;
        QTest::newRow("connected, loading") << false << false << true << false << true;
        QTest::newRow("connected, loaded") << false << false << true << true << false;
        QTest::newRow("idle") << false << false << false << false << false;
        QTest::newRow("idle with stale loaded flag") << false << false << false << true << false;
    }

    void statusRule()
    {
        QFETCH(bool, connecting);
        QFETCH(bool, scanning);
        QFETCH(bool, connected);
        QFETCH(bool, loadDone);
        QFETCH(bool, spinner);

        Device device;
        QSignalSpy changed(&device, SIGNAL(showSpinnerChanged()));
        DeviceProbe::setFlags(device, {connecting, scanning, connected, loadDone});
        // Starts from the wrong value, so that both an expected on and an expected off need one
        // change and one signal.
        DeviceProbe::setShowSpinner(device, !spinner);

        LogCapture log;
        DeviceProbe::updateSpinner(device);
        QCOMPARE(device.property("showSpinner").toBool(), spinner);
        QCOMPARE(changed.count(), 1);
        // Scan comes before conn here, unlike in the flags above. For "connected, loading" the
        // line is "spinner 1 scan 0 conn 0 load 0 connected 1".
        const QString expected = QStringLiteral("spinner %1 scan %2 conn %3 load %4 connected %5")
                                     .arg(int(spinner))
                                     .arg(int(scanning))
                                     .arg(int(connecting))
                                     .arg(int(loadDone))
                                     .arg(int(connected));
        QCOMPARE(log.lines(), QStringList{expected});

        // Nothing changed since: no log line, no signal.
        DeviceProbe::updateSpinner(device);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(log.lines().size(), 1);
    }

    void errorTextAlwaysAnnounced()
    {
        Device device;
        QSignalSpy errorChanged(&device, SIGNAL(errorMsgChanged()));
        QSignalSpy spinnerChanged(&device, SIGNAL(showSpinnerChanged()));
        QSignalSpy scanningChanged(&device, SIGNAL(scanningChanged()));

        QVERIFY(device.setProperty("errorMsg", "Disconnected"));
        // The same text again still counts as news, unlike the indicator: a second failure with
        // the same message is announced too.
        QVERIFY(device.setProperty("errorMsg", "Disconnected"));
        QCOMPARE(errorChanged.count(), 2);

        // Taken before the text is emptied, to show that writing it touches neither flag.
        const bool scanning = device.property("scanning").toBool();
        const bool spinner = device.property("showSpinner").toBool();
        QVERIFY(device.setProperty("errorMsg", QString()));
        QCOMPARE(errorChanged.count(), 3);
        QCOMPARE(device.property("errorMsg").toString(), QString());
        QCOMPARE(device.property("scanning").toBool(), scanning);
        QCOMPARE(device.property("showSpinner").toBool(), spinner);
        QCOMPARE(spinnerChanged.count(), 0);
        QCOMPARE(scanningChanged.count(), 0);
    }

    void noControllerErrorBeforeConnecting()
    {
        Device device;
        QCOMPARE(device.property("controllerError").toBool(), false);
        // clear() must cope with there being no controller, and must not turn that into an error.
        device.clear();
        QCOMPARE(device.property("controllerError").toBool(), false);
    }
};

QTEST_GUILESS_MAIN(DeviceStatusTest)
#include "tst_devicestatus.moc"
