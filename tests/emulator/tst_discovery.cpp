// What a plain QBluetoothDeviceDiscoveryAgent reports of the emulated devices.

#include "discoveryrun.h"
#include "emulatedstack.h"

#include <QTest>
#include <QTimer>

namespace {
// The hex digits are upper case because deviceIsReportedOnlyOnceItAppears() compares these strings
// with QBluetoothAddress::toString(), which writes upper case.
const QString vuno = QStringLiteral("F4:12:FA:6C:3E:01");
const QString otherPointer = QStringLiteral("C8:4B:10:22:01:02");
const QString unnamed = QStringLiteral("C8:4B:10:22:01:03");
const QString headset = QStringLiteral("00:1B:66:80:11:04");
const QString alreadyKnown = QStringLiteral("F4:12:FA:6C:3E:05");
const QString late = QStringLiteral("F4:12:FA:6C:3E:06");
const QString added = QStringLiteral("F4:12:FA:6C:3E:07");
// Serves both as the delay of the timer that adds the device and as the earliest time at which its
// sighting is accepted.
const int addedAtMs = 300;
} // namespace

// One emulated world and one discovery run serve the whole class. initTestCase() records the run,
// and the tests after it read the recorded sightings and the stack's log. A second discovery
// started anywhere in the class would break logShowsTheDiscoverySession(), which expects one
// filter and one start in the log.
class Discovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsDevice_data();
    void reportsDevice();
    void knownDeviceIsReportedAtOnce();
    void deviceIsReportedOnlyOnceItAppears_data();
    void deviceIsReportedOnlyOnceItAppears();
    void logShowsTheDiscoverySession();
    void addDeviceRefusals_data();
    void addDeviceRefusals();

private:
    EmulatedStack m_stack;
    DiscoveryRun m_discovery;
};

void Discovery::initTestCase()
{
    Scenario scenario;
    scenario.vuno(vuno);
    scenario.device(otherPointer, {{"kind", "le"}, {"name", "Other Pointer"}, {"rssi", -71}});
    scenario.device(unnamed, {{"kind", "le"}});
    scenario.device(headset, {{"kind", "classic"}, {"name", "Headset"}});
    scenario.vuno(alreadyKnown).named("Vuno X (2)").known();
    // Appears at 700 ms, inside the 1200 ms run below, which leaves 500 ms for it to be reported.
    scenario.vuno(late).appearAfter(700);
    QVERIFY2(m_stack.start(scenario), qPrintable(m_stack.errorString()));
    QVERIFY2(m_stack.useInThisProcess(), qPrintable(m_stack.errorString()));

    // Started before the timer is armed, so the timer's 300 ms cannot end before this clock reads
    // 300. The lower bound for the added device rests on that order.
    QElapsedTimer clock;
    clock.start();
    // Fires while DiscoveryRun::run() is waiting, so the device joins a discovery already under
    // way. A failing QVERIFY here leaves just the lambda, but still marks initTestCase() as
    // failed, and QtTest then skips the test functions.
    QTimer::singleShot(addedAtMs, this, [this] {
        QVERIFY(m_stack.addDevice({{"kind", "vuno"}, {"address", added}, {"name", "Added"}}));
    });
    // Both methods are requested because the world holds a classic headset beside the LE devices.
    // The combination also accounts for the "auto" transport expected in
    // logShowsTheDiscoverySession().
    m_discovery = DiscoveryRun::run(1200,
                                    QBluetoothDeviceDiscoveryAgent::ClassicMethod |
                                        QBluetoothDeviceDiscoveryAgent::LowEnergyMethod,
                                    &clock);
    QVERIFY(m_discovery.finished);
    QCOMPARE(m_discovery.error, QBluetoothDeviceDiscoveryAgent::NoError);
}

void Discovery::reportsDevice_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QBluetoothDeviceInfo::CoreConfigurations>("configuration");
    QTest::addColumn<int>("rssi");

    using Configurations = QBluetoothDeviceInfo::CoreConfigurations;
    const Configurations le(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    const Configurations classic(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    // Rows whose device was set up without an rssi expect -60. Other Pointer is given -71, which
    // shows that a configured value gets through.
    QTest::newRow("vuno") << vuno << QStringLiteral("Vuno X") << le << -60;
    QTest::newRow("other name") << otherPointer << QStringLiteral("Other Pointer") << le << -71;
    // bluetoothd shows an unnamed device under its address.
    QTest::newRow("unnamed") << unnamed << QStringLiteral("C8-4B-10-22-01-03") << le << -60;
    QTest::newRow("classic only") << headset << QStringLiteral("Headset") << classic << -60;
    QTest::newRow("added while discovering") << added << QStringLiteral("Added") << le << -60;
}

void Discovery::reportsDevice()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QBluetoothDeviceInfo::CoreConfigurations, configuration);
    QFETCH(int, rssi);

    const auto sighting = m_discovery.find(address);
    // A device that was never reported yields no sighting, so this has to come before the
    // dereferences below.
    QVERIFY(sighting);
    QCOMPARE(sighting->info.name(), name);
    QCOMPARE(sighting->info.coreConfigurations(), configuration);
    // rssi() returns a qint16, so it is converted to the int of the test column before the
    // comparison.
    QCOMPARE(int(sighting->info.rssi()), rssi);
}

void Discovery::knownDeviceIsReportedAtOnce()
{
    const auto sighting = m_discovery.find(alreadyKnown);
    QVERIFY(sighting);
    // A device known beforehand has to be reported by the time the start call returned, without
    // waiting for an advertisement.
    QVERIFY2(sighting->atMs <= m_discovery.startReturnedAtMs,
             qPrintable(QString::number(sighting->atMs)));
    // The counter-check: the device that appears at 700 ms must come later than that moment, so
    // the bound above does tell early sightings from late ones.
    QVERIFY(m_discovery.find(late)->atMs > m_discovery.startReturnedAtMs);
}

void Discovery::deviceIsReportedOnlyOnceItAppears_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("earliestMs");

    QTest::newRow("after its delay") << late << 700;
    QTest::newRow("after being added") << added << addedAtMs;
}

void Discovery::deviceIsReportedOnlyOnceItAppears()
{
    QFETCH(QString, address);
    QFETCH(int, earliestMs);
    QList<qint64> times;
    // Goes through the whole list instead of using find(), because a second report of the same
    // address has to show up as a count of 2.
    for (const DiscoveryRun::Sighting &sighting : std::as_const(m_discovery.sightings)) {
        if (sighting.info.address().toString() == address)
            times.append(sighting.atMs);
    }
    // Also guards first() below, which needs a list that is not empty.
    QCOMPARE(times.size(), 1);
    QVERIFY2(times.first() >= earliestMs, qPrintable(QString::number(times.first())));
}

void Discovery::logShowsTheDiscoverySession()
{
    const QList<QJsonObject> filters = m_stack.events(QStringLiteral("discovery-filter"));
    QCOMPARE(filters.size(), 1);
    QCOMPARE(filters.first().value("Transport").toString(), QStringLiteral("auto"));
    const QList<QJsonObject> starts = m_stack.events(QStringLiteral("discovery-start"));
    QCOMPARE(starts.size(), 1);
    // The stop may reach the log later than the end of the run, so it is waited for. Matching the
    // client of the start entry ties both to the same session.
    QVERIFY(m_stack.waitForLog(QStringLiteral("discovery-stop"),
                               {{"client", starts.first().value("client")}}, 1000));
}

// The control channel says what is wrong with a device it cannot add.
void Discovery::addDeviceRefusals_data()
{
    // The device is passed as raw text rather than as a QJsonObject, so that rows can hold
    // malformed JSON.
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("problem");

    // The closing brace is missing. The expected text stops after the colon because the refusal is
    // compared as a prefix, and the details that follow are left open.
    QTest::newRow("broken JSON") << QString(R"({"address": "F4:12:FA:6C:3B:77")")
                                 << "device: not valid JSON: ";
    QTest::newRow("not an object") << QString("[]") << "device: not a JSON object";
    QTest::newRow("setting out of range")
        << QString(R"({"address": "F4:12:FA:6C:3B:77", "firmware": {"settings": {"27": 5000}}})")
        << "device.firmware.settings.27: expected an integer from 0 to 100";
}

void Discovery::addDeviceRefusals()
{
    QFETCH(QString, json);
    QFETCH(QString, problem);
    QVERIFY(!m_stack.addDevice(json));
    QVERIFY2(m_stack.errorString().startsWith(problem), qPrintable(m_stack.errorString()));
}

QTEST_GUILESS_MAIN(Discovery)
#include "tst_discovery.moc"
