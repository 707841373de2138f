/*
 * Calls a Device's slots directly and checks which calls are refused, which error text results and
 * what the tear-down resets and signals. DeviceProbe puts the object into states that would
 * otherwise need a real connection. LogCapture, QSignalSpy and SignalOrder then record what the
 * call does; they are set up after the state is prepared, so that preparing it leaves no trace in
 * them. The cases run no event loop, so the effects they check must have happened by the time the
 * call returns.
 */
#include "deviceprobe.h"
#include "logcapture.h"
#include "signalorder.h"

#include <QSignalSpy>
#include <QTest>

// Discovery guards, error texts and the tear-down path, exercised without a
// Bluetooth stack (the system bus points at nothing).
class DeviceRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row turns on its own flag and those of the guards after it, and leaves the earlier ones
    // off. If the guards were checked in another order, a row would log a different line.
    void discoveryGuards_data()
    {
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<bool>("clearing");
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("line");

        // The first guard that holds decides.
        QTest::newRow("scanning") << true << true << true << true << "already scanning";
        QTest::newRow("clearing") << false << true << true << true
                                  << "clearing old state, cannot start discovery";
        QTest::newRow("connecting")
            << false << false << true << true << "connecting or clearning state";
        QTest::newRow("connected")
            << false << false << false << true << "start discovery but already connected?";
    }

    void discoveryGuards()
    {
        QFETCH(bool, scanning);
        QFETCH(bool, clearing);
        QFETCH(bool, connecting);
        QFETCH(bool, connected);
        QFETCH(QString, line);

        Device device;
        // The flags go in as connecting, scanning, connected, which is not the order of the
        // table's columns. Clearing is set separately.
        DeviceProbe::setFlags(device, {connecting, scanning, connected, false});
        DeviceProbe::setClearing(device, clearing);
        // Any count other than zero will do: a refused start must leave the devices already found
        // in place.
        DeviceProbe::setFoundCount(device, 5);
        QSignalSpy scanningChanged(&device, SIGNAL(scanningChanged()));
        // Taken beforehand instead of assuming it is empty, because a new Device may already have
        // a message. The refusal must not change it.
        const QString error = device.property("errorMsg").toString();

        LogCapture log;
        QVERIFY(QMetaObject::invokeMethod(&device, "startDeviceDiscovery"));
        // The whole log is compared, so a second guard that also spoke up would fail the case.
        QCOMPARE(log.lines(), QStringList{line});
        QCOMPARE(DeviceProbe::foundCount(device), 5);
        QCOMPARE(scanningChanged.count(), 0);
        QCOMPARE(device.property("errorMsg").toString(), error);
    }

    void scanErrorTexts_data()
    {
        using Agent = QBluetoothDeviceDiscoveryAgent;
        // The error is an int so that the table can hold a number that is no enumerator, as in the
        // last row.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("powered off")
            << int(Agent::PoweredOffError) << "The Bluetooth adapter is powered off.";
        // These tests run with no Bluetooth service on the bus: that is
        // what Qt's input/output error then comes from, and what is said.
        QTest::newRow("input/output")
            << int(Agent::InputOutputError) << "The Bluetooth service is not running.";
        QTest::newRow("unknown") << int(Agent::UnknownError) << "The Bluetooth search failed.";
        // Errors without a text of their own show the enumerator's name after "Error: ".
        QTest::newRow("other value by key")
            << int(Agent::UnsupportedPlatformError) << "Error: UnsupportedPlatformError";
        QTest::newRow("invalid adapter")
            << int(Agent::InvalidBluetoothAdapterError) << "Error: InvalidBluetoothAdapterError";
        // 42 has no enumerator and so no name to show; the text ends after the prefix.
        QTest::newRow("value without key") << 42 << "Error: ";
    }

    void scanErrorTexts()
    {
        QFETCH(int, error);
        QFETCH(QString, text);

        Device device;
        // Scanning and the spinner start switched on, so that finding both off afterwards shows
        // the error handler ended the search.
        DeviceProbe::setFlags(device, {false, true, false, false});
        DeviceProbe::setShowSpinner(device, true);
        QSignalSpy errorChanged(&device, SIGNAL(errorMsgChanged()));
        QSignalSpy scanningChanged(&device, SIGNAL(scanningChanged()));

        LogCapture log;
        // Invoked by name. Device and test share a thread, so the slot runs at once and its
        // results can be checked on the next line.
        QVERIFY(QMetaObject::invokeMethod(&device, "deviceScanError",
                                          Q_ARG(QBluetoothDeviceDiscoveryAgent::Error,
                                                QBluetoothDeviceDiscoveryAgent::Error(error))));
        QCOMPARE(device.property("errorMsg").toString(), text);
        QCOMPARE(errorChanged.count(), 1);
        QCOMPARE(scanningChanged.count(), 1);
        QVERIFY(!device.property("scanning").toBool());
        QVERIFY(!device.property("showSpinner").toBool());
        // The number follows the words without a space, as in "scan error42" for the last row.
        QCOMPARE(log.stdoutLines(), QStringList{QStringLiteral("scan error%1").arg(error)});
    }

    void connectingWithoutDeviceIsRefused()
    {
        Device device;
        QSignalSpy connectingChanged(&device, SIGNAL(connectingChanged()));
        LogCapture log;
        // No device has been found, so no address can match. The refusal comes before connecting
        // is announced and before a controller is created.
        QVERIFY(QMetaObject::invokeMethod(&device, "scanServices", Q_ARG(QString, "anything")));
        QCOMPARE(device.property("errorMsg").toString(), QStringLiteral("Invalid device"));
        QCOMPARE(connectingChanged.count(), 0);
        QVERIFY(!DeviceProbe::controller(device));
        QCOMPARE(log.stdoutLines(), QStringList{"scan services"});
    }

    void connectionTimeoutWhileScanningOnlyWarns()
    {
        Device device;
        DeviceProbe::setFlags(device, {false, true, false, false});
        // Emptied so that any message the timeout sets would be noticed; during a scan it must set
        // none.
        device.setProperty("errorMsg", QString());
        LogCapture log;
        device.timeoutTimerSlot();
        QCOMPARE(log.lines(), QStringList{"timeout handler but device scanning"});
        QCOMPARE(device.property("errorMsg").toString(), QString());
    }

    // With no controller there is no link to wait for, so the timeout goes straight through the
    // tear-down and then finds no further address to try.
    void connectionTimeoutWithoutControllerEndsInNoDeviceFound()
    {
        Device device;
        DeviceProbe::setFlags(device, {true, false, false, false});
        QSignalSpy disconnected(&device, SIGNAL(disconnected()));
        LogCapture log;
        device.timeoutTimerSlot();
        // The tear-down ran at once, then the timeout's own text, which the
        // missing Bluetooth service of these tests explains.
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(device.property("errorMsg").toString(),
                 QStringLiteral("The Bluetooth service is not running."));
        QVERIFY(!device.property("connecting").toBool());
        // The log confirms the order: had the tear-down come second, its own message would have
        // replaced the timeout's.
        QVERIFY(log.indexOf("Could not connect to : ") > log.indexOf("disconnected"));
        QVERIFY(log.indexOf("No more addresses to try") > 0);
    }

    void disconnectWithoutControllerTearsDownAtOnce()
    {
        Device device;
        // Starts as a connected device with its load done, so the resets checked below are real
        // changes.
        DeviceProbe::setFlags(device, {true, false, true, true});
        QSignalSpy disconnected(&device, SIGNAL(disconnected()));
        QSignalSpy discoveryStarts(&device, SIGNAL(scanningChanged()));
        LogCapture log;
        device.disconnectFromDevice();
        // The signal has been sent before disconnectFromDevice() returns; without a controller
        // there is no later event to send it.
        QCOMPARE(disconnected.count(), 1);
        // What ends the link here is the missing Bluetooth service of these tests.
        QCOMPARE(device.property("errorMsg").toString(),
                 QStringLiteral("The Bluetooth service is not running."));
        QVERIFY(!device.property("connected").toBool());
        QVERIFY(!device.property("loadDone").toBool());
        // The spinner is on after the tear-down, although no new search is started, as the last
        // check shows.
        QVERIFY(device.property("showSpinner").toBool());
        // Exactly one pair of lines: the tear-down clears the state once.
        QCOMPARE(log.stdoutLines(), (QStringList{"clear", "clear done"}));
        QVERIFY(log.indexOf("disconnect") < log.indexOf("disconnected"));
        QCOMPARE(log.count("start search"), 0);
    }

    // The second call finds everything cleared already and still sends the same seven signals, so
    // they announce a clear and not a changed value. Code connected to them must cope with
    // repeats.
    void clearTwiceRunsFullyEachTime()
    {
        Device device;
        SignalOrder order;
        order.watch(&device,
                    {"showSpinnerChanged", "devicesUpdated", "connectingChanged",
                     "connectedChanged", "loadDoneChanged", "scanningChanged", "errorMsgChanged"});
        LogCapture log;
        device.clear();
        device.clear();
        // The order in which the signals are sent, not the one they are watched in:
        // errorMsgChanged is watched last but comes first.
        const QStringList once = {"errorMsgChanged",   "showSpinnerChanged", "devicesUpdated",
                                  "connectingChanged", "connectedChanged",   "loadDoneChanged",
                                  "scanningChanged"};
        QCOMPARE(order.names, once + once);
        QCOMPARE(log.stdoutLines(), (QStringList{"clear", "clear done", "clear", "clear done"}));
        // The first call has lifted its clearing mark by the time it returns, so the second is not
        // taken for a nested one.
        QCOMPARE(log.count("clear called but already clearing"), 0);
    }

    // A report that re-enters clear() while it runs is only a warning.
    void nestedClearOnlyWarns()
    {
        Device device;
        int nested = 0;
        // Runs inside clear(), as the signal calls it directly. If the nested clear() sent
        // connectedChanged again, this would call itself without end; a count of 1 shows that it
        // sent nothing.
        connect(&device, &Device::connectedChanged, &device, [&] {
            ++nested;
            device.clear();
            // The clearing guard has to stop a search too, as one started here would run into the
            // rest of the clear.
            device.startDeviceDiscovery();
        });
        LogCapture log;
        device.clear();
        QCOMPARE(nested, 1);
        QCOMPARE(log.count("clear called but already clearing"), 1);
        QCOMPARE(log.count("clearing old state, cannot start discovery"), 1);
        // Only the outer call gets as far as logging its start and end.
        QCOMPARE(log.stdoutLines(), (QStringList{"clear", "clear done"}));
    }

    // connecting is reset after the signals, without a signal of its own.
    void clearResetsConnectingAfterItsSignals()
    {
        Device device;
        DeviceProbe::setFlags(device, {true, false, true, false});
        bool seenDuringSignal = false;
        // loadDoneChanged comes after connectingChanged in the clear, yet connecting still reads
        // true here. A handler of either signal therefore sees the old value and must not take it
        // for the final one.
        connect(&device, &Device::loadDoneChanged, &device,
                [&] { seenDuringSignal = device.property("connecting").toBool(); });
        QSignalSpy connectingChanged(&device, SIGNAL(connectingChanged()));
        device.clear();
        QVERIFY(seenDuringSignal);
        QVERIFY(!device.property("connecting").toBool());
        // The one signal is sent during the clear, before the flag falls. Nothing tells a listener
        // of the later reset, so the property has to be read again once clear() has returned.
        QCOMPARE(connectingChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(DeviceRulesTest)
#include "tst_devicerules.moc"
