/*
 * Feeds made-up Bluetooth units to UnitSightings and checks what it concludes, with no adapter or
 * window involved. Sightings go in through add(), with a flag for a unit the system holds. Then
 * outcome() tells whether to load one unit or let the user choose, and unitToLoad() names the
 * unit. The free function nearness() is checked apart from that, at its limits.
 */
#include "device/unitsightings.h"

#include <QBluetoothAddress>
#include <QTest>

namespace {
// Builds a unit whose address differs from the others in its last byte: 1 gives F4:12:FA:6C:3B:01.
// The same number gives the same address again, which lets a case report one unit twice or look it
// up later.
QBluetoothDeviceInfo unitAt(int last, qint16 rssi = -60)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(quint64(0xF412FA6C3B00) + last),
                              QStringLiteral("Vuno X"), 0);
    info.setRssi(rssi);
    return info;
}
} // namespace

// Which unit a search loads by itself, and when the user chooses.
class UnitSightingsTest : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data()
    {
        // The length of the list is the number of units, and the entry at i tells whether the
        // system holds unit i.
        QTest::addColumn<QList<bool>>("held"); // one entry per unit seen
        QTest::addColumn<bool>("listAsked");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("loaded"); // index of the unit loaded, -1 none

        using O = UnitSightings::Outcome;
        QTest::newRow("none") << QList<bool>{} << false << int(O::NoneFound) << -1;
        QTest::newRow("one") << QList<bool>{false} << false << int(O::LoadOne) << 0;
        QTest::newRow("two") << QList<bool>{false, false} << false << int(O::Choose) << -1;
        // The held unit is in the middle, so picking simply the first or the last one would fail.
        QTest::newRow("one held among three")
            << QList<bool>{false, true, false} << false << int(O::LoadOne) << 1;
        QTest::newRow("two held") << QList<bool>{true, true} << false << int(O::Choose) << -1;
        // Here the outcome is Choose although a unit is named: unitToLoad() does not take
        // listAsked into account. A caller has to go by outcome() before it loads anything.
        QTest::newRow("list asked, one") << QList<bool>{false} << true << int(O::Choose) << 0;
        QTest::newRow("list asked, held")
            << QList<bool>{true, false} << true << int(O::Choose) << 0;
    }

    void outcome()
    {
        QFETCH(QList<bool>, held);
        QFETCH(bool, listAsked);
        QFETCH(int, outcome);
        QFETCH(int, loaded);
        UnitSightings sightings;
        for (int i = 0; i < held.size(); ++i)
            sightings.add(unitAt(i), held[i]);
        QCOMPARE(int(sightings.outcome(listAsked)), outcome);
        const auto unit = sightings.unitToLoad();
        // The -1 of the table stands for no unit, so a value has to be present exactly when the
        // index is 0 or more.
        QCOMPARE(unit.has_value(), loaded >= 0);
        if (unit)
            QCOMPARE(unit->info.address(), unitAt(loaded).address());
    }

    // A unit reported again is the same unit, with its newer report.
    void reportedAgainIsOneUnit()
    {
        UnitSightings sightings;
        sightings.add(unitAt(1, -80), false);
        // The second report replaces the first: one unit is left, at -50 and not at -80.
        sightings.add(unitAt(1, -50), false);
        QCOMPARE(sightings.units().size(), 1);
        QCOMPARE(sightings.units().first().info.rssi(), qint16(-50));
        QVERIFY(sightings.find(QStringLiteral("F4:12:FA:6C:3B:01")));
        QVERIFY(!sightings.find(QStringLiteral("F4:12:FA:6C:3B:02")));
    }

    void nearness_data()
    {
        QTest::addColumn<int>("rssi");
        QTest::addColumn<int>("expected");
        // A strength of 0 is what QBluetoothDeviceInfo holds when none was reported, so it must
        // not pass as a very strong signal.
        QTest::newRow("no strength") << 0 << int(Nearness::Unknown);
        QTest::newRow("close") << -40 << int(Nearness::Near);
        // The limit itself still counts as near: -65 is near and -66 is far.
        QTest::newRow("edge") << -65 << int(Nearness::Near);
        QTest::newRow("across the room") << -66 << int(Nearness::Far);
    }

    void nearness()
    {
        QFETCH(int, rssi);
        QFETCH(int, expected);
        // The leading :: is needed because the test method of the same name hides the free
        // function inside this class.
        QCOMPARE(int(::nearness(qint16(rssi))), expected);
    }
};

QTEST_GUILESS_MAIN(UnitSightingsTest)
#include "tst_unitsightings.moc"
