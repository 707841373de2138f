// The firmware's command interpreter, without any bus.

#include "model/vunofirmware.h"
#include "protocol/settingstable.h"

#include <QTest>

namespace {
// A unit without the wearing-side setting, some values off their defaults.
VunoFirmware unitUnderTest()
{
    // Setting 35 is removed from the current values only. The values 55 and 3 differ from the
    // factory's 50 and 2, so a later check can tell a kept value from a restored one.
    QMap<int, int> settings = VunoFirmware::factorySettings();
    settings.remove(35);
    settings.insert(27, 55);
    settings.insert(34, 3);
    // The second argument holds the defaults that "reset" restores. It still contains 35, which
    // lets the reset test show that an id missing from the current values stays missing.
    return VunoFirmware(settings, VunoFirmware::factorySettings());
}
} // namespace

// Each test function builds its own unit, so no case depends on what another has set. Q_OBJECT in
// a .cpp file needs the moc include at the end.
class VunoFirmwareTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void setIsReadBack();
    void refusedSetKeepsTheValue();
    void refusedGetShapes();
    void resetRestoresDefaultsAndReboots();
    void deviceSideChangeHonoursRanges_data();
    void deviceSideChangeHonoursRanges();
    void offersTheProgramsSettings();
};

void VunoFirmwareTest::answers_data()
{
    // The column names must match the QFETCH names in answers(), since Qt looks them up by name at
    // run time.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");

    // The first number of a reply is the status: 0 for done, 1 for a command that does not parse,
    // 2 for a value out of range, 3 for an id the unit lacks. Only a successful "get" adds the
    // value.
    QTest::newRow("get") << QByteArray("get 27") << QByteArray("0 55");
    QTest::newRow("get other") << QByteArray("get 34") << QByteArray("0 3");
    QTest::newRow("get absent id") << QByteArray("get 35") << QByteArray("3");
    QTest::newRow("get unknown id") << QByteArray("get 26") << QByteArray("3");
    QTest::newRow("set") << QByteArray("set 28 100") << QByteArray("0");
    QTest::newRow("set at minimum") << QByteArray("set 34 1") << QByteArray("0");
    QTest::newRow("set below range") << QByteArray("set 34 0") << QByteArray("2");
    QTest::newRow("set above range") << QByteArray("set 29 5") << QByteArray("2");
    QTest::newRow("set negative") << QByteArray("set 27 -1") << QByteArray("2");
    QTest::newRow("set absent id") << QByteArray("set 35 1") << QByteArray("3");
    QTest::newRow("empty") << QByteArray("") << QByteArray("1");
    QTest::newRow("unknown verb") << QByteArray("put 27 1") << QByteArray("1");
    QTest::newRow("missing value") << QByteArray("set 27") << QByteArray("1");
    // Parsing is strict: a second blank, a trailing newline or upper case each give status 1, so a
    // sender must pass the exact bytes.
    QTest::newRow("extra blank") << QByteArray("get  27") << QByteArray("1");
    QTest::newRow("trailing newline") << QByteArray("get 27\n") << QByteArray("1");
    QTest::newRow("upper case") << QByteArray("GET 27") << QByteArray("1");
    QTest::newRow("not a number") << QByteArray("set 27 x") << QByteArray("1");
}

void VunoFirmwareTest::answers()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    VunoFirmware firmware = unitUnderTest();
    const VunoFirmware::Response response = firmware.handle(command);
    QCOMPARE(response.reply, reply);
    // No row sends "reset", so neither an accepted nor a refused command here may ask for a
    // reboot.
    QVERIFY(!response.reboot);
}

void VunoFirmwareTest::setIsReadBack()
{
    VunoFirmware firmware = unitUnderTest();
    QCOMPARE(firmware.handle("set 30 7").reply, QByteArray("0"));
    QCOMPARE(firmware.handle("get 30").reply, QByteArray("0 7"));
    QCOMPARE(firmware.setting(30), 7);
}

void VunoFirmwareTest::refusedGetShapes()
{
    QMap<int, int> settings = VunoFirmware::factorySettings();
    settings.remove(35);
    // The third argument changes only the refused "get", which becomes "3 35" instead of "3". The
    // refused "set" and the successful "get" below keep their usual form.
    VunoFirmware withId(settings, settings, VunoFirmware::RefusedGet::StatusAndId);
    QCOMPARE(withId.handle("get 35").reply, QByteArray("3 35"));
    QCOMPARE(withId.handle("set 35 1").reply, QByteArray("3"));
    QCOMPARE(withId.handle("get 34").reply, QByteArray("0 2"));
}

void VunoFirmwareTest::refusedSetKeepsTheValue()
{
    VunoFirmware firmware = unitUnderTest();
    QCOMPARE(firmware.handle("set 27 101").reply, QByteArray("2"));
    // Clamping 101 to the range or falling back to the factory's 50 would both fail here.
    QCOMPARE(firmware.setting(27), 55);
}

void VunoFirmwareTest::resetRestoresDefaultsAndReboots()
{
    VunoFirmware firmware = unitUnderTest();
    // 4 is the highest value accepted for 29, as 5 is refused above, and gives the reset a change
    // made by command to undo.
    QCOMPARE(firmware.handle("set 29 4").reply, QByteArray("0"));
    const VunoFirmware::Response response = firmware.handle("reset");
    QCOMPARE(response.reply, QByteArray("0"));
    QVERIFY(response.reboot);
    QCOMPARE(firmware.setting(27), 50);
    QCOMPARE(firmware.setting(29), 0);
    QCOMPARE(firmware.setting(34), 2);
    QCOMPARE(firmware.setting(35), std::nullopt); // a reset adds no setting the unit lacks
}

void VunoFirmwareTest::deviceSideChangeHonoursRanges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("in range") << 31 << 0 << true;
    QTest::newRow("maximum") << 30 << 100 << true;
    QTest::newRow("above") << 31 << 2 << false;
    QTest::newRow("absent id") << 35 << 1 << false;
    QTest::newRow("unknown id") << 40 << 1 << false;
}

void VunoFirmwareTest::deviceSideChangeHonoursRanges()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    VunoFirmware firmware = unitUnderTest();
    // For an id the unit lacks this is nullopt, so the last comparison also proves that a refused
    // change does not create the setting.
    const std::optional<int> before = firmware.setting(id);
    QCOMPARE(firmware.changeSetting(id, value), accepted);
    QCOMPARE(firmware.setting(id), accepted ? std::optional<int>(value) : before);
}

// The emulated unit knows each setting of the program's table, with the
// range the page offers, and no other: a setting added to one list only
// shows here.
void VunoFirmwareTest::offersTheProgramsSettings()
{
    // The equal count catches a surplus setting in the emulator, and the loop catches a missing
    // one.
    QCOMPARE(VunoFirmware::settingTable().size(), qsizetype(Conf::Count));
    for (const Conf::Row &row : Conf::table) {
        const std::optional<VunoFirmware::SettingInfo> info = VunoFirmware::settingInfo(row.id);
        // A failed QVERIFY2 ends the test function, so info is dereferenced below only when it
        // holds a value.
        QVERIFY2(info, row.documentName);
        QCOMPARE(info->minimum, row.minimum);
        QCOMPARE(info->maximum, row.maximum);
        QVERIFY2(info->factoryDefault >= row.minimum && info->factoryDefault <= row.maximum,
                 row.documentName);
    }
}

QTEST_GUILESS_MAIN(VunoFirmwareTest)
#include "tst_vunofirmware.moc"
