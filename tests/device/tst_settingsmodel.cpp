/*
 * Checks the list model that a Device hands out through settingsModel(): its row order, the
 * columns of a row, the signals it sends and the writes it takes or refuses. Values come in
 * through DeviceProbe::gotValueFor, which stands for a report from the device and takes the
 * setting's numeric id. They go out through setData, and QSignalSpy objects watch both directions.
 * The helpers find a row by its key, so that the cases do not depend on row numbers.
 */
#include "device/settingsmodel.h"
#include "deviceprobe.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Searches the rows by KeyRole and reads the asked role from the first match. An unknown key ends
// the run through qFatal, so a misspelt key in a case cannot pass as an empty value.
QVariant dataOf(const SettingsModel &model, const char *key, SettingsModel::Role role)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (model.data(index, SettingsModel::KeyRole).toString() == QLatin1String(key))
            return model.data(index, role);
    }
    qFatal("no setting %s in the list", key);
}

// Unlike dataOf, an unknown key gives an invalid index here and the run goes on. Keys passed in
// have to exist in the list, or a write fails for a reason other than the one under test.
QModelIndex rowOf(const SettingsModel &model, const char *key)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row), SettingsModel::KeyRole).toString() == QLatin1String(key))
            return model.index(row);
    }
    return {};
}

// The rows a dataChanged emission covered, by key, with their roles.
QStringList changedRows(const SettingsModel &model, const QSignalSpy &spy)
{
    QStringList rows;
    for (const QList<QVariant> &emission : spy) {
        // Argument 0 of dataChanged is the top-left index and argument 2 the list of roles. The
        // bottom-right index is not read, so an emission gives one entry, such as
        // "verticalSpeed:value+available". The roles keep the order in which they were emitted,
        // which makes that order part of the comparison.
        const QModelIndex index = emission[0].toModelIndex();
        QStringList roles;
        for (int role : emission[2].value<QList<int>>())
            roles << QString::fromLatin1(model.roleNames().value(role));
        rows << model.data(index, SettingsModel::KeyRole).toString() + ":" + roles.join('+');
    }
    return rows;
}

} // namespace

// The settings list the page is built from, over the real Device.
class SettingsModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Every setting once, today's in the page's order, which is not the
    // table's.
    void rowsInPageOrder()
    {
        Device device;
        SettingsModel &model = *device.settingsModel();
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row)
            keys << model.data(model.index(row), SettingsModel::KeyRole).toString();
        // Together with the count of one per name below, this size rules out both a missing row
        // and an extra one.
        QCOMPARE(keys.size(), int(Conf::Count));
        QStringList documentNames;
        for (const Conf::Row &row : Conf::table)
            documentNames << QString::fromLatin1(row.documentName);
        for (const QString &name : documentNames)
            QCOMPARE(keys.count(name), 1);
        const QStringList pageOrder{"horizontalSpeed",  "verticalSpeed", "tremorFilter",
                                    "gestures",         "wearingSide",   "doubleClickAssistant",
                                    "doubleClickDelay", "buzzer",        "performanceMode"};
        // Dropping the keys that the page order does not name leaves the others in model order.
        // Rows of further settings may therefore stand anywhere between these nine without failing
        // the case.
        QStringList todays = keys;
        todays.removeIf([&pageOrder](const QString &key) { return !pageOrder.contains(key); });
        QCOMPARE(todays, pageOrder);
        // The list is flat: a row used as a parent has no children.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    void rowsCarryTheirColumns()
    {
        Device device;
        const SettingsModel &model = *device.settingsModel();
        QCOMPARE(dataOf(model, "tremorFilter", SettingsModel::KindRole), "steppedSlider");
        QCOMPARE(dataOf(model, "tremorFilter", SettingsModel::CaptionsRole),
                 (QStringList{"Off", "Low", "Medium", "High", "Max"}));
        // The lowest value is 1 here, not 0, which is why refusedWrites can use 0 as a value below
        // the range.
        QCOMPARE(dataOf(model, "performanceMode", SettingsModel::MinimumRole), 1);
        QCOMPARE(
            dataOf(model, "performanceMode", SettingsModel::StepTipsRole).toStringList().size(), 3);
        QCOMPARE(dataOf(model, "wearingSide", SettingsModel::KindRole), "sideSwitch");
        QCOMPARE(dataOf(model, "wearingSide", SettingsModel::OptionalRole), true);
        // No captions reads as an empty string list, and further down no enabling setting reads as
        // an empty string.
        QCOMPARE(dataOf(model, "buzzer", SettingsModel::CaptionsRole), QStringList());
        QCOMPARE(dataOf(model, "doubleClickDelay", SettingsModel::EnabledByRole),
                 "doubleClickAssistant");
        QCOMPARE(dataOf(model, "horizontalSpeed", SettingsModel::LabelRole),
                 "Horizontal sensitivity");
        QCOMPARE(dataOf(model, "horizontalSpeed", SettingsModel::EnabledByRole), QString());
    }

    // A value the device reports reaches its row; a switch's reaches the
    // rows it enables too.
    void reportedValuesReachTheirRows()
    {
        Device device;
        const SettingsModel &model = *device.settingsModel();
        // The spy has to exist before the first report, because the comparison below lists the
        // emissions from the start.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        DeviceProbe::gotValueFor(device, 28, 64);
        QCOMPARE(dataOf(model, "verticalSpeed", SettingsModel::ValueRole), 64);
        // One report, two emissions: the switch's own row with its value, then doubleClickDelay
        // with the enabled role alone, since its value did not change.
        DeviceProbe::gotValueFor(device, 32, 1);
        QCOMPARE(dataOf(model, "doubleClickDelay", SettingsModel::EnabledRole), true);
        QCOMPARE(changedRows(model, changed),
                 (QStringList{"verticalSpeed:value+available",
                              "doubleClickAssistant:value+available", "doubleClickDelay:enabled"}));
        // The way back is checked too, so a row that was enabled once does not stay enabled.
        DeviceProbe::gotValueFor(device, 32, 0);
        QCOMPARE(dataOf(model, "doubleClickDelay", SettingsModel::EnabledRole), false);
    }

    // The side a unit does not offer reads as not available.
    void absentSettingIsNotAvailable()
    {
        Device device;
        const SettingsModel &model = *device.settingsModel();
        // An optional setting counts as available until the device says otherwise. The reported
        // value -1 is what turns it off.
        QCOMPARE(dataOf(model, "wearingSide", SettingsModel::AvailableRole), true);
        DeviceProbe::gotValueFor(device, 35, -1);
        QCOMPARE(dataOf(model, "wearingSide", SettingsModel::AvailableRole), false);
    }

    // A write goes Device's own way: the exchange takes it and the change is
    // announced for undo, as a property's write is.
    void writesTakeDevicesPath()
    {
        Device device;
        SettingsModel &model = *device.settingsModel();
        QSignalSpy written(&device, &Device::changeWritten);
        QVERIFY(model.setData(rowOf(model, "tremorFilter"), 3, SettingsModel::ValueRole));
        // The exchange is asked by Conf index, while gotValueFor takes the id; the two numbers are
        // not interchangeable.
        QCOMPARE(DeviceProbe::exchange(device).value(Conf::Tremor), 3);
        QCOMPARE(written.count(), 1);
        // The signal carries the index, the value before and the value after. The 0 is the initial
        // value, as nothing was reported to this Device before the write.
        QCOMPARE(written[0], (QList<QVariant>{int(Conf::Tremor), 0, 3}));
        QCOMPARE(device.confTremor(), 3);
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        // The captions of this slider name five steps, so 4 is the last value and 5 the first one
        // past it.
        QTest::newRow("above range")
            << "tremorFilter" << QVariant(5) << int(SettingsModel::ValueRole);
        QTest::newRow("below range")
            << "performanceMode" << QVariant(0) << int(SettingsModel::ValueRole);
        // QVariant::toInt turns "fast" into 0, so the model has to notice the failed conversion
        // and not just look at the number.
        QTest::newRow("not a number")
            << "horizontalSpeed" << QVariant("fast") << int(SettingsModel::ValueRole);
        // The value is a plain number here, so it is the role that has to cause the refusal.
        QTest::newRow("another role")
            << "horizontalSpeed" << QVariant(50) << int(SettingsModel::LabelRole);
    }

    void refusedWrites()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        Device device;
        SettingsModel &model = *device.settingsModel();
        QSignalSpy written(&device, &Device::changeWritten);
        // A refusal has to show twice: setData returns false, and changeWritten stays silent so
        // that undo gets no step for a write that did not happen.
        QVERIFY(!model.setData(rowOf(model, qPrintable(key)), value, role));
        QCOMPARE(written.count(), 0);
    }
};

QTEST_GUILESS_MAIN(SettingsModelTest)
#include "tst_settingsmodel.moc"
