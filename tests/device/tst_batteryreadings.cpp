// The battery level and firmware revision as the device sends them: only
// their defined form is shown, and the warning starts at 15 %.

#include "device/batteryreadings.h"
#include "device/batterystate.h"

#include <QSignalSpy>
#include <QTest>

// The first two tables feed raw bytes to the BatteryReadings functions, which return an optional;
// the other tests use a BatteryState alone. No device or Bluetooth stack takes part.
class BatteryReadingsTest : public QObject
{
    Q_OBJECT

private slots:
    void level_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("percent"); // -1: not a level

        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("zero") << QByteArray::fromHex("00") << 0;
        QTest::newRow("64") << QByteArray::fromHex("40") << 64;
        QTest::newRow("full") << QByteArray::fromHex("64") << 100;
        // 0x64 is 100, the highest level accepted; 0x65 is the first value beyond it.
        QTest::newRow("101") << QByteArray::fromHex("65") << -1;
        QTest::newRow("255, not -1") << QByteArray::fromHex("ff") << -1;
        // Exactly one byte is required: the leading 0x64 is not taken as 100 with the rest
        // ignored.
        QTest::newRow("two bytes") << QByteArray::fromHex("6400") << -1;
        // Two bytes, 0x36 and 0x34, so the length rules it out as well.
        QTest::newRow("a text") << QByteArray("64") << -1;
    }

    void level()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, percent);
        // A rejected value comes back as an empty optional and is turned into the -1 of the table.
        QCOMPARE(BatteryReadings::level(value).value_or(-1), percent);
    }

    void firmwareRevision_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("shown"); // empty: not shown

        QTest::newRow("plain") << QByteArray("1.4.2") << "1.4.2";
        // The length is given because a QByteArray built from a plain C string would stop at the
        // first NUL: five characters and two NULs make 7. Trailing NULs are dropped.
        QTest::newRow("C string") << QByteArray("1.4.2\0\0", 7) << "1.4.2";
        QTest::newRow("padded with blanks") << QByteArray(" 2.0 ") << "2.0";
        QTest::newRow("UTF-8") << QByteArray("2.0-\xc3\xa9t\xc3\xa9")
                               << QString::fromUtf8("2.0-été");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("only NULs") << QByteArray("\0\0", 2) << QString();
        // Six bytes with the NUL in fourth place. The whole text is refused, not cut down to
        // "1.4".
        QTest::newRow("NUL inside") << QByteArray("1.4\0.2", 6) << QString();
        QTest::newRow("control character") << QByteArray("1.4\x1b[2J") << QString();
        // 0xc3 opens a two-byte sequence and nothing follows it.
        QTest::newRow("broken UTF-8") << QByteArray("1.4\xc3") << QString();
        // The longest text accepted; one more character and it is refused as a whole, not
        // shortened.
        QTest::newRow("40 characters") << QByteArray(40, '7') << QString(40, '7');
        QTest::newRow("41 characters") << QByteArray(41, '7') << QString();
    }

    void firmwareRevision()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        QCOMPARE(BatteryReadings::firmwareRevision(value).value_or(QString()), shown);
    }

    void lowAtFifteenPercentAndBelow_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("low");

        // -1 lies below 15 but means unknown, so the warning needs a lower bound too.
        QTest::newRow("unknown") << -1 << false;
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("15") << 15 << true;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("full") << 100 << false;
    }

    void lowAtFifteenPercentAndBelow()
    {
        QFETCH(int, level);
        QFETCH(bool, low);
        BatteryState state;
        state.setLevel(level);
        // Read by property name, which also checks that the names "low" and "level" exist on the
        // object.
        QCOMPARE(state.property("low").toBool(), low);
        QCOMPARE(state.property("level").toInt(), level);
    }

    // The page redraws only on a change, and forgets everything on clear().
    void announcesChangesAndClears()
    {
        BatteryState state;
        QSignalSpy level(&state, &BatteryState::levelChanged);
        QSignalSpy firmware(&state, &BatteryState::firmwareChanged);
        state.setLevel(64);
        // The same value again: the count of 1 below shows that it sends no signal.
        state.setLevel(64);
        state.setFirmware(QStringLiteral("1.4.2"));
        QCOMPARE(level.size(), 1);
        QCOMPARE(firmware.size(), 1);
        state.clear();
        QCOMPARE(state.level(), -1);
        QCOMPARE(state.firmware(), QString());
        // One signal for the first value and one for the reset by clear().
        QCOMPARE(level.size(), 2);
        QCOMPARE(firmware.size(), 2);
    }
};

QTEST_GUILESS_MAIN(BatteryReadingsTest)
#include "tst_batteryreadings.moc"
