#include "deviceprobe.h"
#include "logcapture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {

const QList<const char *> changeSignals = {
    "confSpeedHChanged",      "confSpeedVChanged",    "confTremorChanged",
    "confDoubleClickChanged", "confBuzzerChanged",    "confDoubleClickEnabledChanged",
    "confGesturesChanged",    "confPowerSaveChanged", "confVerticalDirectionChanged"};

// Counts emissions of every configuration change signal of one Device.
struct ChangeSpies
{
    explicit ChangeSpies(Device &device)
    {
        for (const char *name : changeSignals) {
            const QByteArray signature = QByteArray("2") + name + "()";
            spies.emplace_back(std::make_unique<QSignalSpy>(&device, signature.constData()));
        }
    }
    QMap<QString, int> counts() const
    {
        QMap<QString, int> result;
        for (size_t i = 0; i < spies.size(); ++i) {
            if (spies[i]->count())
                result[changeSignals[int(i)]] = spies[i]->count();
        }
        return result;
    }
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

class SettingsTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initialValues()
    {
        Device device;
        QList<int> ids;
        for (int i = 0; i < Conf::Count; ++i)
            ids.append(DeviceProbe::exchange(device).setting(Conf::Index(i)).id);
        QCOMPARE(ids, (QList<int>{27, 28, 29, 30, 31, 32, 33, 34, 35}));
        const QMap<QString, QVariant> expected = {
            {"confSpeedH", 0},       {"confSpeedV", 0},     {"confTremor", 0},
            {"confDoubleClick", 0},  {"confBuzzer", false}, {"confDoubleClickEnabled", false},
            {"confGestures", false}, {"confPowerSave", 1},  {"confVerticalDirection", 1}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(device.property(qPrintable(it.key())), it.value());
        for (int id = 27; id <= 34; ++id)
            QVERIFY(DeviceProbe::setting(device, id).required);
        QVERIFY(!DeviceProbe::setting(device, 35).required);
    }

    void eachRecordReachesItsOwnProperty_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("reads");

        QTest::newRow("27") << 27 << "confSpeedH"
                            << "confSpeedHChanged" << QVariant(7);
        QTest::newRow("28") << 28 << "confSpeedV"
                            << "confSpeedVChanged" << QVariant(7);
        QTest::newRow("29") << 29 << "confTremor"
                            << "confTremorChanged" << QVariant(7);
        QTest::newRow("30") << 30 << "confDoubleClick"
                            << "confDoubleClickChanged" << QVariant(7);
        QTest::newRow("31") << 31 << "confBuzzer"
                            << "confBuzzerChanged" << QVariant(true);
        QTest::newRow("32") << 32 << "confDoubleClickEnabled"
                            << "confDoubleClickEnabledChanged" << QVariant(true);
        QTest::newRow("33") << 33 << "confGestures"
                            << "confGesturesChanged" << QVariant(true);
        QTest::newRow("34") << 34 << "confPowerSave"
                            << "confPowerSaveChanged" << QVariant(7);
        QTest::newRow("35") << 35 << "confVerticalDirection"
                            << "confVerticalDirectionChanged" << QVariant(7);
    }

    void eachRecordReachesItsOwnProperty()
    {
        QFETCH(int, id);
        QFETCH(QString, property);
        QFETCH(QString, signal);
        QFETCH(QVariant, reads);

        Device device;
        ChangeSpies spies(device);
        LogCapture log;
        DeviceProbe::gotValueFor(device, id, 7);
        QCOMPARE(spies.counts(), (QMap<QString, int>{{signal, 1}}));
        QCOMPARE(device.property(qPrintable(property)), reads);
        QCOMPARE(DeviceProbe::setting(device, id).value, 7);
        QCOMPARE(log.lines(), QStringList{"got value 7"});
    }

    void boolPropertiesReadAnyNonZeroAsTrue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("reads");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("min") << std::numeric_limits<int>::min() << true;
    }

    void boolPropertiesReadAnyNonZeroAsTrue()
    {
        QFETCH(int, value);
        QFETCH(bool, reads);
        Device device;
        for (const auto &[id, property] :
             {std::pair{31, "confBuzzer"}, {32, "confDoubleClickEnabled"}, {33, "confGestures"}}) {
            DeviceProbe::gotValueFor(device, id, value);
            QCOMPARE(device.property(property).toBool(), reads);
            QCOMPARE(DeviceProbe::setting(device, id).value, value);
        }
    }

    void unchangedValueStillAnnounced()
    {
        Device device;
        QSignalSpy changed(&device, SIGNAL(confPowerSaveChanged()));
        DeviceProbe::gotValueFor(device, 34, 1);
        DeviceProbe::gotValueFor(device, 34, 1);
        QCOMPARE(changed.count(), 2);
    }

    void initSettingsRestoresWithoutSignals()
    {
        Device device;
        for (int id = 27; id <= 35; ++id) {
            DeviceProbe::gotValueFor(device, id, 3);
            DeviceProbe::setting(device, id).fetched = true;
        }
        ChangeSpies spies(device);
        DeviceProbe::exchange(device).clear();
        QCOMPARE(spies.counts(), (QMap<QString, int>{}));
        QCOMPARE(device.property("confSpeedH").toInt(), 0);
        QCOMPARE(device.property("confBuzzer").toBool(), false);
        QCOMPARE(device.property("confPowerSave").toInt(), 1);
        QCOMPARE(device.property("confVerticalDirection").toInt(), 1);
        for (int id = 27; id <= 35; ++id) {
            QVERIFY(!DeviceProbe::setting(device, id).fetched);
            QCOMPARE(DeviceProbe::setting(device, id).required, id != 35);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settingstable.moc"
