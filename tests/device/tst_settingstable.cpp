/*
 * Runs through Conf::table and checks that its rows agree with the settings in the exchange and
 * with the properties and change signals of Device. Names of properties and signals come from the
 * table at run time, so a row added with a property is covered by the loops without a new case. A
 * value put in with DeviceProbe::gotValueFor is then read back twice, as the stored number and as
 * the property. ChangeSpies counts the signals of the published rows in between, which shows stray
 * ones as well as missing ones.
 */
#include "deviceprobe.h"
#include "logcapture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {

// The rows the documents have a Device property for.
QList<const Conf::Row *> publishedRows()
{
    // The pointers lead into Conf::table itself, so the loop has to go by reference; a copied row
    // would leave them dangling.
    QList<const Conf::Row *> rows;
    for (const Conf::Row &row : Conf::table) {
        // indexOfProperty gives -1 for a name Device does not declare, and such a row is left out.
        if (Device::staticMetaObject.indexOfProperty(row.property) >= 0)
            rows << &row;
    }
    return rows;
}

// Relies on the naming rule that confSpeedH announces itself with confSpeedHChanged.
QByteArray changeSignal(const Conf::Row &row)
{
    return QByteArray(row.property) + "Changed";
}

// Counts emissions of every configuration change signal of one Device.
struct ChangeSpies
{
    explicit ChangeSpies(Device &device)
    {
        for (const Conf::Row *row : publishedRows()) {
            names << changeSignal(*row);
            // The leading 2 is what Qt's SIGNAL() macro puts before a signature, giving for
            // example "2confBuzzerChanged()". The macro itself needs the name at compile time, and
            // here it is known only at run time.
            const QByteArray signature = "2" + changeSignal(*row) + "()";
            spies.emplace_back(std::make_unique<QSignalSpy>(&device, signature.constData()));
        }
    }
    QMap<QString, int> counts() const
    {
        QMap<QString, int> result;
        for (size_t i = 0; i < spies.size(); ++i) {
            // Silent signals are left out, so an empty map means that nothing was emitted, and
            // comparing the whole map also catches a signal that should not have come.
            if (spies[i]->count())
                result[names[int(i)]] = spies[i]->count();
        }
        return result;
    }
    // Runs parallel to spies: entry i names the signal that spy i counts, so both have to grow
    // together.
    QByteArrayList names;
    // Held by pointer because a QSignalSpy cannot be copied into a vector.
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
        for (const Conf::Row &row : Conf::table) {
            // The exchange looks a setting up by index; DeviceProbe::setting, used further down,
            // does so by id.
            const ConfSetting &setting = DeviceProbe::exchange(device).setting(row.index);
            QCOMPARE(setting.id, row.id);
            QCOMPARE(setting.value, row.initial);
            QCOMPARE(setting.required, !row.optional);
        }
        // What the page shows before the first fetch.
        const QMap<QString, QVariant> expected = {
            {"confSpeedH", 0},       {"confSpeedV", 0},     {"confTremor", 0},
            {"confDoubleClick", 0},  {"confBuzzer", false}, {"confDoubleClickEnabled", false},
            {"confGestures", false}, {"confPowerSave", 1},  {"confVerticalDirection", 1}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(device.property(qPrintable(it.key())), it.value());
        // These two ids are written out so that the flags are also checked against fixed
        // expectations, not just against the table they come from.
        QVERIFY(DeviceProbe::setting(device, 27).required);
        QVERIFY(!DeviceProbe::setting(device, 35).required);
    }

    void eachRecordReachesItsOwnProperty_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("reads");

        // The value sent is 7 for every row. A number property has to read 7, while a switch has
        // to read true.
        for (const Conf::Row *row : publishedRows()) {
            // A switch's property is a bool.
            const QVariant reads = row->kind == Conf::Kind::Switch ? QVariant(true) : QVariant(7);
            QTest::newRow(row->property)
                << row->id << row->property << QString::fromLatin1(changeSignal(*row)) << reads;
        }
    }

    void eachRecordReachesItsOwnProperty()
    {
        QFETCH(int, id);
        QFETCH(QString, property);
        QFETCH(QString, signal);
        QFETCH(QVariant, reads);

        Device device;
        // The spies come first so that they catch the signal, and the log capture starts just
        // before the report so that its one line is all there is.
        ChangeSpies spies(device);
        LogCapture log;
        DeviceProbe::gotValueFor(device, id, 7);
        // Exactly one signal, the setting's own. A row wired to its neighbour's property would
        // show up here under the wrong name.
        QCOMPARE(spies.counts(), (QMap<QString, int>{{signal, 1}}));
        QCOMPARE(device.property(qPrintable(property)), reads);
        // The stored number stays 7 even where the property reads as true.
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
        // Negative values count as true as well, so a test for greater than zero would fail on
        // this row and the one before.
        QTest::newRow("min") << std::numeric_limits<int>::min() << true;
    }

    void boolPropertiesReadAnyNonZeroAsTrue()
    {
        QFETCH(int, value);
        QFETCH(bool, reads);
        Device device;
        // One Device serves the three switches in turn, each starting from its initial false.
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
        // The initial value is already 1, so neither report changes anything, and still both have
        // to be announced.
        DeviceProbe::gotValueFor(device, 34, 1);
        DeviceProbe::gotValueFor(device, 34, 1);
        QCOMPARE(changed.count(), 2);
    }

    void initSettingsRestoresWithoutSignals()
    {
        Device device;
        // The value 3 differs from the initial 0 or 1 of the published settings, and fetched is
        // set by hand, so that clear() has something to put back.
        for (const Conf::Row &row : Conf::table) {
            DeviceProbe::gotValueFor(device, row.id, 3);
            DeviceProbe::setting(device, row.id).fetched = true;
        }
        // Created after the reports above, whose signals would otherwise be counted as if clear()
        // had sent them.
        ChangeSpies spies(device);
        DeviceProbe::exchange(device).clear();
        QCOMPARE(spies.counts(), (QMap<QString, int>{}));
        QCOMPARE(device.property("confSpeedH").toInt(), 0);
        QCOMPARE(device.property("confBuzzer").toBool(), false);
        QCOMPARE(device.property("confPowerSave").toInt(), 1);
        QCOMPARE(device.property("confVerticalDirection").toInt(), 1);
        // Goes over the whole table, so rows without a Device property are checked for the reset
        // too.
        for (const Conf::Row &row : Conf::table) {
            QVERIFY(!DeviceProbe::setting(device, row.id).fetched);
            QCOMPARE(DeviceProbe::setting(device, row.id).value, row.initial);
            QCOMPARE(DeviceProbe::setting(device, row.id).required, !row.optional);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settingstable.moc"
