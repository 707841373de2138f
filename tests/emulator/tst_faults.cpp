// Misbehaving devices, one per row, all in one emulated world: what a plain
// Qt Bluetooth client observes when the device or the stack fails.

#include "discoveryrun.h"
#include "emulatedstack.h"
#include "uartclient.h"

#include <QTest>
#include <QTimer>

namespace {
// Pads the number to two decimal digits: 7 ends the address in 07 and 12 ends it in 12. Numbers
// from 0 to 99 give distinct, well-formed addresses; 100 would give three digits and no valid
// address.
QString addressOf(int device)
{
    return QStringLiteral("F4:12:FA:6C:3C:%1").arg(device, 2, 10, QLatin1Char('0'));
}

// slowRemote() uses this to pick the held call on this characteristic out of the log entries of
// the device.
const QString notifyUuid = QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e");

QJsonObject bluezFailure()
{
    return {{"writeError", QJsonObject{{"name", "org.bluez.Error.Failed"},
                                       {"message", "Operation failed with ATT error: 0x0e"}}}};
}
} // namespace

// initTestCase() sets up devices 1 to 21 and discovers them once; each test then connects to its
// own device from the recorded sighting. No device is shared between rows. That matters because
// the log keeps growing, counts are taken per device, and a dropped link or a used-up fault would
// carry over to the next user. A new row therefore needs a new device number.
class Faults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandOutcome_data();
    void commandOutcome();
    void faultWithTimesWearsOff();
    void heldAcknowledgement_data();
    void heldAcknowledgement();
    void slowRemote_data();
    void slowRemote();
    void answerOrder_data();
    void answerOrder();

private:
    // A client of `device` with the UART open, or null.
    std::unique_ptr<UartClient> openUart(int device) const;
    qsizetype eventsOf(const char *event, int device, const QJsonObject &match = {}) const;

    EmulatedStack m_stack;
    DiscoveryRun m_discovery;
};

void Faults::initTestCase()
{
    Scenario scenario;
    // The numbers given here are repeated in the data tables below, so a device and its row have
    // to be changed together.
    scenario.vuno(addressOf(1)).commandFault("get 27", bluezFailure());
    scenario.vuno(addressOf(2)).withoutWriteFlag();
    // The match is a regular expression: it covers "get 28" but not "get 31", and the "fixed
    // reply" row sends both to show the difference.
    scenario.vuno(addressOf(3)).commandFault("get 2[0-9]", {{"reply", "05"}});
    scenario.vuno(addressOf(4)).commandFault("get 27", {{"reply", "   "}});
    scenario.vuno(addressOf(5)).commandFault("get 27", {{"status", 7}});
    scenario.vuno(addressOf(6)).commandFault("get 27", {{"noReply", true}});
    scenario.vuno(addressOf(7)).commandFault("get 27", {{"dropLink", true}});
    scenario.vuno(addressOf(8)).withoutSetting(35);
    scenario.vuno(addressOf(9)).fault("dropAfterCommands", 2);
    scenario.vuno(addressOf(10)).commandFault("get 27", {{"reply", "0 x"}, {"times", 1}});
    // The same fault as device 2, on a device of its own, because one row writes with response and
    // the other without.
    scenario.vuno(addressOf(11)).withoutWriteFlag();
    scenario.vuno(addressOf(12)).commandFault("get 27", {{"ackDelayMs", 400}});
    // The link goes 500 ms after the command, later than the 300 ms of silence
    // heldAcknowledgement() checks first. A shorter delay would let the disconnect fall into that
    // check.
    scenario.vuno(addressOf(13))
        .commandFault("reset", {{"ackDelayMs", -1}, {"dropLinkAfterMs", 500}});
    scenario.vuno(addressOf(14)).commandFault("get 27", {{"ackDelayMs", -1}});
    scenario.vuno(addressOf(15)).commandFault("get 27", {{"ackDelayMs", -1}});
    scenario.vuno(addressOf(16)).fault("holdReadMs", 400);
    // Far longer than the 3000 ms slowRemote() grants openUart(), so within the test the call can
    // end only through the dropped link. The same goes for device 19.
    scenario.vuno(addressOf(17)).fault("holdReadMs", 60000);
    scenario.vuno(addressOf(18)).fault("holdStartNotifyMs", 400);
    scenario.vuno(addressOf(19)).fault("holdStartNotifyMs", 60000);
    scenario.vuno(addressOf(20)).commandFault("get 27", {{"answerBeforeAckMs", 300}});
    scenario.vuno(addressOf(21)).commandFault("get 27", {{"copyAfterMs", 300}});
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));
    m_discovery = DiscoveryRun::run(300);
}

// A device that was not sighted, a failed connection and a UART that does not open all end as
// null. Callers therefore check the pointer before using the client.
std::unique_ptr<UartClient> Faults::openUart(int device) const
{
    const auto found = m_discovery.find(addressOf(device));
    if (!found)
        return nullptr;
    auto client = std::make_unique<UartClient>(found->info);
    if (!client->connectToDevice() || !client->openUart())
        return nullptr;
    return client;
}

void Faults::commandOutcome_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<bool>("withResponse");
    QTest::addColumn<bool>("writeError");
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<bool>("disconnected");

    QTest::newRow("write fails in the stack")
        << 1 << QByteArrayList{"get 27"} << true << true << QByteArrayList{} << false;
    QTest::newRow("request without write flag")
        << 2 << QByteArrayList{"get 27"} << true << true << QByteArrayList{} << false;
    // The counterpart of the row above: without a response the write gets through despite the
    // missing flag, and the firmware answers.
    QTest::newRow("command without write flag")
        << 11 << QByteArrayList{"get 27"} << false << false << QByteArrayList{"0 50"} << false;
    // "get 28" falls under the device's pattern and gets the fixed "05", while "get 31" does not
    // and gets its regular answer "0 1".
    QTest::newRow("fixed reply") << 3 << QByteArrayList{"get 28", "get 31"} << true << false
                                 << QByteArrayList{"05", "0 1"} << false;
    QTest::newRow("blank reply") << 4 << QByteArrayList{"get 27"} << true << false
                                 << QByteArrayList{"   "} << false;
    QTest::newRow("status") << 5 << QByteArrayList{"get 27"} << true << false << QByteArrayList{"7"}
                            << false;
    // Two commands but one reply: "get 27" is swallowed, and the "0 50" belongs to "get 28", which
    // shows that the device goes on answering.
    QTest::newRow("no reply") << 6 << QByteArrayList{"get 27", "get 28"} << true << false
                              << QByteArrayList{"0 50"} << false;
    QTest::newRow("link dropped instead of reply")
        << 7 << QByteArrayList{"get 27"} << true << false << QByteArrayList{} << true;
    // Reading and writing the missing setting 35 are both answered with "3". The last command
    // shows that a setting still present, 34, is unaffected.
    QTest::newRow("absent setting") << 8 << QByteArrayList{"get 35", "set 35 1", "get 34"} << true
                                    << false << QByteArrayList{"3", "3", "0 2"} << false;
    // Both commands are still answered; the link goes after the second reply, not instead of it.
    QTest::newRow("link dropped after two commands")
        << 9 << QByteArrayList{"get 27", "get 28"} << true << false
        << QByteArrayList{"0 50", "0 50"} << true;
}

qsizetype Faults::eventsOf(const char *event, int device, const QJsonObject &match) const
{
    // Works on a copy, since match is const. The device is inserted last and so replaces a
    // "device" key the caller may have put into match.
    QJsonObject wanted = match;
    wanted.insert("device", addressOf(device));
    return m_stack.events(QLatin1String(event), wanted).size();
}

void Faults::commandOutcome()
{
    QFETCH(int, device);
    QFETCH(QByteArrayList, commands);
    QFETCH(bool, withResponse);
    QFETCH(bool, writeError);
    QFETCH(QByteArrayList, replies);
    QFETCH(bool, disconnected);

    const std::unique_ptr<UartClient> opened = openUart(device);
    QVERIFY(opened);
    UartClient &client = *opened;
    const auto mode = withResponse ? QLowEnergyService::WriteWithResponse
                                   : QLowEnergyService::WriteWithoutResponse;
    // Each command is awaited until the firmware took it up (or the write
    // failed), then the client must have the replies, and every one the
    // emulator delivered. (The log may show a command before its reply.)
    for (qsizetype i = 0; i < commands.size(); ++i) {
        QVERIFY(client.send(commands.at(i), mode));
        // The log counts all commands of the device so far, so the wait for index i ends at entry
        // i + 1: for the second command, i = 1, two entries are needed. A failed write may leave
        // no such entry, and without the second condition its row would run into the timeout.
        QVERIFY(QTest::qWaitFor(
            [&] { return eventsOf("command", device) > i || !client.serviceErrors().isEmpty(); },
            5000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(client.notifications(), replies, 5000);
    // The comparison above passes as soon as the expected replies are there. This one catches a
    // notification the emulator delivered beyond them.
    QCOMPARE(client.notifications().size(), eventsOf("notify", device, {{"delivered", true}}));
    QCOMPARE(client.serviceErrors().contains(QLowEnergyService::CharacteristicWriteError),
             writeError);
    // An expected disconnect gets up to 3000 ms. Where the link must stay, the call has to run out
    // its 200 ms without seeing one.
    QCOMPARE(client.waitForDisconnect(disconnected ? 3000 : 200), disconnected);
    // Rows with a write error expect their command here too: the log records the write although it
    // failed.
    QCOMPARE(m_stack.writes(addressOf(device)), QStringList(commands.cbegin(), commands.cend()));
}

void Faults::faultWithTimesWearsOff()
{
    const std::unique_ptr<UartClient> client = openUart(10);
    QVERIFY(client);
    // The fault has "times" 1, so it applies to this first request and the same command gets the
    // real value next. value_or() turns a missing reply into readable text in the failure message.
    QCOMPARE(client->request("get 27").value_or("(no reply)"), QByteArray("0 x"));
    QCOMPARE(client->request("get 27").value_or("(no reply)"), QByteArray("0 50"));
}

// Qt reports a held write only once it is acknowledged. A write still held
// when the link goes fails after Connected turned false; by then Qt has
// closed the controller and drops the failure, so all it reports is the
// disconnect: neither characteristicWritten nor CharacteristicWriteError.
void Faults::heldAcknowledgement_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("linkEnd"); // "": the link stays or the device ends it
    QTest::addColumn<QStringList>("trace");

    // The order matters: the acknowledgement is reported before the notification.
    // answerOrder_data() has the reverse case.
    QTest::newRow("acknowledged late")
        << 12 << QByteArray("get 27") << QString() << QStringList{"written get 27", "changed 0 50"};
    const QStringList dropped{"state UnconnectedState", "disconnected"};
    QTest::newRow("never, device drops the link")
        << 13 << QByteArray("reset") << QString() << dropped;
    QTest::newRow("never, link dropped remotely")
        << 14 << QByteArray("get 27") << "control" << dropped;
    // A disconnect from the client's side passes through ClosingState first, a step the drops from
    // the other side do not show.
    QTest::newRow("never, client disconnects")
        << 15 << QByteArray("get 27") << "client"
        << QStringList{"state ClosingState", "state UnconnectedState", "disconnected"};
}

void Faults::heldAcknowledgement()
{
    QFETCH(int, device);
    QFETCH(QByteArray, command);
    QFETCH(QString, linkEnd);
    QFETCH(QStringList, trace);

    const std::unique_ptr<UartClient> opened = openUart(device);
    QVERIFY(opened);
    UartClient &client = *opened;
    // The trace already holds what connecting and opening the UART left in it. Remembering its
    // length lets reported() return just what follows the write.
    const qsizetype before = client.trace().size();
    const auto reported = [&] { return client.trace().mid(before); };
    QVERIFY(client.send(command));
    const QJsonObject write{{"device", addressOf(device)}, {"text", QString::fromLatin1(command)}};
    // Makes sure the write has arrived and is being held. Otherwise the silence checked next could
    // merely mean that it was still on its way.
    QVERIFY(m_stack.waitForLog("write", write));
    // This wait has to time out: nothing may be reported while the write is held. Its 300 ms stay
    // below the 400 ms after which device 12 acknowledges and the 500 ms after which device 13
    // drops the link.
    QVERIFY(!QTest::qWaitFor([&] { return !reported().isEmpty(); }, 300));

    // With an empty linkEnd neither branch runs: device 12 acknowledges by itself and device 13
    // drops its own link.
    if (linkEnd == "control")
        QVERIFY2(m_stack.dropLink(addressOf(device)), qPrintable(m_stack.errorString()));
    else if (linkEnd == "client")
        client.controller()->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(reported(), trace, 3000);

    // The emulator's side: a late acknowledgement, or a failure after the link went.
    QVERIFY(m_stack.waitForLog("write-acknowledged", write));
    const QJsonObject acknowledged = m_stack.events("write-acknowledged", write).constFirst();
    const QJsonObject written = m_stack.events("write", write).constFirst();
    const QList<QJsonObject> drops =
        m_stack.events("link-dropped", {{"device", addressOf(device)}});
    if (trace.contains("disconnected")) {
        QCOMPARE(acknowledged.value("error").toString(), QStringLiteral("org.bluez.Error.Failed"));
        QCOMPARE(drops.size(), 1);
        // Position in the log gives the order. The drop has to stand before the failed
        // acknowledgement, so the failure follows from the drop and not the other way round.
        QVERIFY(m_stack.log().indexOf(drops.first()) < m_stack.log().indexOf(acknowledged));
        // The write was logged, but the firmware never took the command up.
        QCOMPARE(eventsOf("command", device), 0);
    } else {
        QVERIFY(!acknowledged.contains("error"));
        // 400 is the ackDelayMs of device 12, measured between the two log entries, so the
        // client's own timing does not enter into it.
        QVERIFY(acknowledged.value("t").toInteger() >= written.value("t").toInteger() + 400);
        QVERIFY(drops.isEmpty());
    }
}

// A slow remote holds the reads of the service's details, or the StartNotify
// that switches notifications on: the client goes on once the call is
// answered; if the link drops first the call fails, after the drop.
void Faults::slowRemote_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("heldEvent");
    QTest::addColumn<int>("holdMs"); // 0: the link is dropped while the call is held

    QTest::newRow("read answered late") << 16 << "read" << 400;
    QTest::newRow("read failed by the drop") << 17 << "read" << 0;
    QTest::newRow("StartNotify answered late") << 18 << "start-notify" << 400;
    QTest::newRow("StartNotify failed by the drop") << 19 << "start-notify" << 0;
}

void Faults::slowRemote()
{
    QFETCH(int, device);
    QFETCH(QString, heldEvent);
    QFETCH(int, holdMs);

    const auto found = m_discovery.find(addressOf(device));
    QVERIFY(found);
    // Connects and opens the UART in separate steps, unlike the helper openUart(int), so that the
    // dropper can be armed between the two.
    UartClient client(found->info);
    QVERIFY(client.connectToDevice());
    const QJsonObject held{{"device", addressOf(device)}, {"characteristic", notifyUuid}};
    // Dropped from a timer: openUart() waits for the held call meanwhile.
    QTimer dropper;
    bool dropped = false;
    if (holdMs == 0) {
        // Looks every 20 ms whether the held call has reached the log and drops the link once it
        // has. Dropping earlier would test a lost connection instead of a failed call. The timer
        // stops itself first, so the link is dropped once.
        QObject::connect(&dropper, &QTimer::timeout, [&] {
            if (m_stack.events(heldEvent, held).isEmpty())
                return;
            dropper.stop();
            dropped = m_stack.dropLink(addressOf(device));
        });
        dropper.start(20);
    }
    // With a hold of 400 ms the 3000 ms suffice and the UART opens. With 60000 ms it cannot open,
    // and the dropped link ends the attempt.
    QCOMPARE(client.openUart(3000), holdMs != 0);
    // Tells a failure caused by the drop from a plain timeout: had the held call never been
    // logged, openUart() would also return false, but dropped would have stayed false.
    QCOMPARE(dropped, holdMs == 0);

    // Gives "read-answered" or "start-notify-answered", the entry logged when the held call ends,
    // whether with a result or with an error.
    const QString lateEvent = heldEvent + "-answered";
    QVERIFY(m_stack.waitForLog(lateEvent, held));
    const QJsonObject called = m_stack.events(heldEvent, held).constFirst();
    const QJsonObject answered = m_stack.events(lateEvent, held).constFirst();
    const QList<QJsonObject> drops =
        m_stack.events("link-dropped", {{"device", addressOf(device)}});
    if (holdMs != 0) {
        QVERIFY(!answered.contains("error"));
        // Measured from log entry to log entry: a call logged at t = 1000 may not be answered
        // before 1400.
        QVERIFY(answered.value("t").toInteger() >= called.value("t").toInteger() + holdMs);
        QVERIFY(drops.isEmpty());
        // Notifications are on: the firmware's answer reaches the client.
        QCOMPARE(client.request("get 27").value_or("(no reply)"), QByteArray("0 50"));
    } else {
        QCOMPARE(answered.value("error").toString(), QStringLiteral("org.bluez.Error.Failed"));
        QCOMPARE(drops.size(), 1);
        QVERIFY(m_stack.log().indexOf(drops.first()) < m_stack.log().indexOf(answered));
        QVERIFY(client.waitForDisconnect());
    }
}

// Answered before the acknowledgement: the notification's PropertiesChanged
// reaches Qt first, the WriteValue's return after it (300 ms later on an idle
// machine). A late copy: the answer's PropertiesChanged once more, after the
// first.
void Faults::answerOrder_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QString>("firstEvent");
    QTest::addColumn<QString>("secondEvent");

    QTest::newRow("answer before acknowledgement")
        << 20 << QStringList{"changed 0 50", "written get 27"} << "notify"
        << "write-acknowledged";
    // One command and two equal notifications. The trace shows both, so the client is expected to
    // pass the copy on rather than drop it.
    QTest::newRow("late copy") << 21
                               << QStringList{"written get 27", "changed 0 50", "changed 0 50"}
                               << "notify"
                               << "notify";
}

void Faults::answerOrder()
{
    QFETCH(int, device);
    QFETCH(QStringList, trace);
    QFETCH(QString, firstEvent);
    QFETCH(QString, secondEvent);

    const std::unique_ptr<UartClient> opened = openUart(device);
    QVERIFY(opened);
    UartClient &client = *opened;
    const qsizetype before = client.trace().size();
    QVERIFY(client.send("get 27"));
    QTRY_COMPARE_WITH_TIMEOUT(client.trace().mid(before), trace, 3000);
    // The expected trace may be followed by something that does not belong there. Waiting another
    // 100 ms and comparing again catches such a late entry.
    QTest::qWait(100);
    QCOMPARE(client.trace().mid(before), trace);

    const QJsonObject ofDevice{{"device", addressOf(device)}};
    const QList<QJsonObject> first = m_stack.events(firstEvent, ofDevice);
    const QList<QJsonObject> second = m_stack.events(secondEvent, ofDevice);
    // The check after this one compares the first entry of one list with the last of the other. In
    // the "late copy" row both lists hold the "notify" entries, so a single notification would be
    // compared with itself and fail: two are needed to pass.
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // Order only: how far apart the two land depends on the machine's load.
    QVERIFY(m_stack.log().indexOf(first.constFirst()) < m_stack.log().indexOf(second.constLast()));
    // The copy repeats the notification, not the command: the firmware ran it once in both rows.
    QCOMPARE(eventsOf("command", device), 1);
}

QTEST_GUILESS_MAIN(Faults)
#include "tst_faults.moc"
