// The exchange of settings on its own: a plain Qt Bluetooth link to the
// emulated device, its UART service handed to the exchange's channel, no
// Device.

#include "discoveryrun.h"
#include "distinctvalues.h"
#include "emulatedstack.h"
#include "logcapture.h"
#include "uartclient.h"

#include "device/uartchannel.h"
#include "device/uartprofile.h"
#include "protocol/settingsexchange.h"

#include <QTest>

#include <memory>

namespace {

// Upper limit in milliseconds for a fetch to end, and for the re-read in
// duplicateAnswerIsReadAgain() to settle. The waits return as soon as their condition holds.
constexpr int loadMs = 10000;

// Each address belongs to one test. All tests share one emulated stack, and several compare the
// complete list of writes to an address, so a second test on the same address would find the
// commands of the first in it.
const QString plain = QStringLiteral("F4:12:FA:6C:3E:01");
const QString changing = QStringLiteral("F4:12:FA:6C:3E:06");
const QString late = QStringLiteral("F4:12:FA:6C:3E:07");
const QString restarting = QStringLiteral("F4:12:FA:6C:3E:08");
const QString refusesSpeedH = QStringLiteral("F4:12:FA:6C:3E:02");
const QString lacksSide = QStringLiteral("F4:12:FA:6C:3E:03");
const QString silent = QStringLiteral("F4:12:FA:6C:3E:04");
const QString answersTwice = QStringLiteral("F4:12:FA:6C:3E:05");

// Built from Conf, so the expected commands follow the table. A wrong order in Conf would go
// unnoticed this way, which is why fetchReadsEverySettingInOrder() also spells out the first three
// commands.
QStringList getsInFetchOrder()
{
    QStringList gets;
    for (Conf::Index index : Conf::fetchOrder)
        gets << QStringLiteral("get %1").arg(Conf::table[index].id);
    return gets;
}

// One link to one emulated device, with everything the exchange announces.
struct Link
{
    // The callback reads the member "up" at each call, so a test can switch the link state at any
    // time. It and the handlers below capture this, so a Link must stay where it was built; the
    // tests hold it by unique_ptr.
    explicit Link(const QBluetoothDeviceInfo &device)
        : client(device), exchange(channel, [this] { return up; })
    {
        QObject::connect(&exchange, &SettingsExchange::valueChanged,
                         [this](Conf::Index index) { changed.append(index); });
        QObject::connect(&exchange, &SettingsExchange::message,
                         [this](const QString &text) { messages.append(text); });
        // What the setting shows when its failed change is reported.
        QObject::connect(&exchange, &SettingsExchange::changeFailed,
                         [this](Conf::Index index, int, const QString &text) {
                             messages.append(text);
                             // Read inside the handler, which the signal calls directly, to catch
                             // the value at that very moment. Read after the test's wait, it could
                             // already come from the read-back.
                             shownWhenFailed.append(exchange.value(index));
                         });
        QObject::connect(&exchange, &SettingsExchange::loaded, [this] { ++loads; });
        QObject::connect(&exchange, &SettingsExchange::fetchFailed, [this] { ++failures; });
    }

    // Connects, then passes the three service signals on to the exchange before anything is sent,
    // so that no early answer is missed. It must have succeeded before start(), which uses the
    // UART service.
    bool open()
    {
        if (!client.connectToDevice() || !client.openUart())
            return false;
        QLowEnergyService *uart = client.uart();
        QObject::connect(uart, &QLowEnergyService::characteristicChanged,
                         [this](const QLowEnergyCharacteristic &, const QByteArray &value) {
                             exchange.notified(value);
                         });
        QObject::connect(uart, &QLowEnergyService::characteristicWritten,
                         [this] { exchange.acknowledged(); });
        QObject::connect(uart, &QLowEnergyService::errorOccurred,
                         [this](QLowEnergyService::ServiceError error) {
                             // Other service errors, such as a failed descriptor write, concern no
                             // command that was sent.
                             if (error == QLowEnergyService::CharacteristicWriteError)
                                 exchange.writeFailed();
                         });
        channel.setService(uart);
        return true;
    }

    // Kept apart from open() so that a test can change "up" in between, and can start again after
    // clear() without connecting the signals twice, which would deliver each answer twice.
    void start()
    {
        channel.setTarget(client.uart()->characteristic(UartProfile::writeCharacteristicUuid()));
        exchange.start();
    }

    // Settings whose value differs from what the device holds.
    QStringList disagreements(EmulatedStack &stack, const QString &address) const
    {
        QStringList out;
        for (const Conf::Row &row : Conf::table) {
            // A setting the device lacks counts as -1, the value the exchange is expected to show
            // for a missing vertical direction.
            const int held = stack.setting(address, row.id).value_or(-1);
            if (exchange.value(row.index) != held)
                out << QStringLiteral("%1: %2, device %3")
                           .arg(row.id)
                           .arg(exchange.value(row.index))
                           .arg(held);
        }
        return out;
    }

    UartClient client;
    bool up = true;
    // Declared before the exchange, whose constructor is given the channel: members are built in
    // the order of declaration.
    UartChannel channel;
    SettingsExchange exchange;
    QList<Conf::Index> changed;
    QStringList messages;
    QList<int> shownWhenFailed;
    int loads = 0;
    int failures = 0;
};

} // namespace

// The stack and the discovery result are set up once and serve all tests; each test opens its own
// Link, which ends with it.
class SettingsExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them. The scenario has to be
    // complete before the stack starts, and the stack has to be in use in this process before the
    // discovery looks for its devices.
    void initTestCase()
    {
        Scenario scenario;
        for (const QString &address : {plain, changing, late, restarting})
            holdingDistinctValues(scenario, address);
        holdingDistinctValues(scenario, refusesSpeedH).commandFault("set 27 .*", {{"status", 7}});
        holdingDistinctValues(scenario, lacksSide).withoutSetting(35);
        holdingDistinctValues(scenario, silent).commandFault("get 31", {{"noReply", true}});
        // Limited to one time, so that reading setting 28 again gets a single answer and the
        // exchange can come back into step.
        holdingDistinctValues(scenario, answersTwice)
            .commandFault("get 28", {{"twice", true}, {"times", 1}});
        QVERIFY2(stack.start(scenario), qPrintable(stack.errorString()));
        QVERIFY2(stack.useInThisProcess(), qPrintable(stack.errorString()));
        discovery = DiscoveryRun::run(300);
    }

    void fetchReadsEverySettingInOrder()
    {
        // Not loaded(), which would forget the announcements compared below.
        const auto link = started(plain);
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(link->exchange.isLoaded(), loadMs);
        QCOMPARE(stack.writes(plain), getsInFetchOrder());
        // The buzzer first, then by ascending id.
        QCOMPARE(stack.writes(plain).mid(0, 3), (QStringList{"get 31", "get 27", "get 28"}));
        QCOMPARE(link->changed,
                 QList<Conf::Index>(Conf::fetchOrder.begin(), Conf::fetchOrder.end()));
        QCOMPARE(link->disagreements(stack, plain), QStringList());
        QCOMPARE(link->loads, 1);
        QCOMPARE(link->messages, QStringList());
    }

    // A change goes out once, is not announced back, and reaches the device.
    void writeSendsOnlyChanges()
    {
        const auto link = loaded(changing);
        QVERIFY(link);

        link->exchange.write(Conf::SpeedH, 60);
        QCOMPARE(link->exchange.value(Conf::SpeedH), 60);
        // The value is already 60, so this call must send nothing; the list of writes below holds
        // "set 27 60" once.
        link->exchange.write(Conf::SpeedH, 60);
        link->exchange.write(Conf::SpeedV, 12);
        // Waiting for the later of the two changes is enough: the commands go out in order, so
        // setting 27 has been handled by then.
        QTRY_COMPARE(stack.setting(changing, 28).value_or(-1), 12);
        QCOMPARE(stack.setting(changing, 27).value_or(-1), 60);
        QCOMPARE(stack.writes(changing),
                 getsInFetchOrder() + QStringList({"set 27 60", "set 28 12"}));
        QCOMPARE(link->changed, QList<Conf::Index>());
        QCOMPARE(link->messages, QStringList());
    }

    // The device keeps its value; the exchange says so by name, shows the
    // value the device confirmed at once and reads it back.
    void refusedChangeIsReportedAndReadBack()
    {
        const auto link = loaded(refusesSpeedH);
        QVERIFY(link);

        link->exchange.write(Conf::SpeedH, 80);
        QTRY_COMPARE(link->messages,
                     QStringList({"The Vuno X did not take the new horizontal speed setting; it "
                                  "stays at 55."}));
        QCOMPARE(link->shownWhenFailed, QList<int>{55});
        // loaded() emptied the list, so both entries stem from this change: the return from 80 to
        // 55, then the answer to "get 27".
        QTRY_COMPARE(link->changed, QList<Conf::Index>({Conf::SpeedH, Conf::SpeedH}));
        QCOMPARE(link->exchange.value(Conf::SpeedH), 55);
        QCOMPARE(stack.writes(refusesSpeedH).mid(getsInFetchOrder().size()),
                 (QStringList{"set 27 80", "get 27"}));
    }

    void absentOptionalSettingStillLoads()
    {
        const auto link = started(lacksSide);
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(link->exchange.isLoaded(), loadMs);
        QCOMPARE(link->exchange.value(Conf::VerticalDirection), -1);
        // The refused read is sent four times in all before the fetch does without the setting.
        QCOMPARE(stack.writes(lacksSide).count("get 35"), 4);
        QCOMPARE(link->messages, QStringList());
        QCOMPARE(link->failures, 0);
    }

    void unansweredFetchFails()
    {
        const auto link = started(silent);
        QVERIFY(link);
        // Waits longer than loadMs, because the failure comes only after five requests have each
        // gone unanswered.
        QTRY_COMPARE_WITH_TIMEOUT(link->failures, 1, 12000);
        QVERIFY(!link->exchange.isLoaded());
        // Five equal entries and nothing else: the fetch does not go on to the next setting while
        // the first has no answer.
        QCOMPARE(stack.writes(silent), QStringList(5, "get 31"));
        QCOMPARE(link->loads, 0);
    }

    // A device answering twice puts every later answer one setting early;
    // the settings read since are read again and end as the device holds them.
    void duplicateAnswerIsReadAgain()
    {
        // Has to exist before the fetch starts, or the warning could be logged unseen.
        LogCapture log;
        const auto link = started(answersTwice);
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(link->exchange.isLoaded(), loadMs);
        // Being loaded is not enough here. If "get 29" took the second answer to "get 28", setting
        // 29 shows the value of 28 until it is read again.
        QTRY_COMPARE_WITH_TIMEOUT(link->disagreements(stack, answersTwice), QStringList(), loadMs);
        QCOMPARE(log.count(
                     "answers out of step with the device: settings read since will be read again"),
                 1);
        QVERIFY(stack.writes(answersTwice).size() > getsInFetchOrder().size());
        QCOMPARE(link->messages, QStringList());
    }

    // Nothing is asked while the link is down; once it is up, the first
    // answer lets the fetch go on.
    void nothingFetchedWhileLinkDown()
    {
        // Built by hand, since started() leaves no room to take the link down between open() and
        // start().
        const auto link = std::make_unique<Link>(device(late));
        QVERIFY(link->open());
        link->up = false;
        link->start();
        link->up = true;
        // Raising "up" sends nothing by itself. This write is the first command, and its answer
        // sets the fetch going, so "set 29 3" comes ahead of all the reads.
        link->exchange.write(Conf::Tremor, 3);
        QTRY_VERIFY_WITH_TIMEOUT(link->exchange.isLoaded(), loadMs);
        QCOMPARE(stack.writes(late), QStringList({"set 29 3"}) + getsInFetchOrder());
        QCOMPARE(link->exchange.value(Conf::Tremor), 3);
    }

    // On link loss every setting goes back to its start value unannounced,
    // and a new start fetches them all again.
    void clearStartsOver()
    {
        const auto link = loaded(restarting);
        QVERIFY(link);

        // Called while the link is in fact still up, so the start below can use the same service
        // and connections.
        link->exchange.clear();
        QVERIFY(!link->exchange.isLoaded());
        QCOMPARE(link->changed, QList<Conf::Index>());
        for (const Conf::Row &row : Conf::table) {
            QCOMPARE(link->exchange.value(row.index), row.initial);
            QVERIFY(!link->exchange.setting(row.index).fetched);
        }
        link->start();
        QTRY_VERIFY_WITH_TIMEOUT(link->exchange.isLoaded(), loadMs);
        QCOMPARE(stack.writes(restarting), getsInFetchOrder() + getsInFetchOrder());
        QCOMPARE(link->disagreements(stack, restarting), QStringList());
        // loaded() clears only the list of changes, so the first load is still counted.
        QCOMPARE(link->loads, 2);
    }

private:
    // A link with the UART service handed to a started exchange, or null.
    std::unique_ptr<Link> started(const QString &address)
    {
        auto link = std::make_unique<Link>(device(address));
        if (!link->open())
            return nullptr;
        link->start();
        return link;
    }

    // A started link whose fetch has ended, its announcements so far
    // forgotten; null if it did not load.
    std::unique_ptr<Link> loaded(const QString &address)
    {
        auto link = started(address);
        // The wait runs the event loop, without which no answer would arrive. The null check comes
        // first because the condition uses the link.
        if (!link || !QTest::qWaitFor([&] { return link->exchange.isLoaded(); }, loadMs))
            return nullptr;
        link->changed.clear();
        return link;
    }

    QBluetoothDeviceInfo device(const QString &address) const
    {
        // An address that was not discovered gives an invalid device info instead of an error at
        // this point.
        const auto found = discovery.find(address);
        return found ? found->info : QBluetoothDeviceInfo();
    }

    EmulatedStack stack;
    DiscoveryRun discovery;
};

// Bluetooth signals and timers need the event loop of an application object, but no window is
// shown.
QTEST_GUILESS_MAIN(SettingsExchangeTest)
#include "tst_settingsexchange.moc"
