// Several units in one room: the window lists them and connects none before
// one is chosen, prefers the one the system holds, and loads that one at
// once. Each case runs in its own process (a process has one system bus).

#include "device/settingsmemory.h"
#include "windowrig.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// An upper limit, not a delay: the QTRY macros go on as soon as their condition holds.
constexpr int loadMs = 10000;
// A refresh of the list: its wait, the search, and room for a loaded machine.
constexpr int refreshMs = 5000 + 2000 + 5000;

// The rig's own address is F4:12:FA:6C:3B:01, which heldReconnectionLoadsWithoutSearch spells out
// in a log line. The two have to stay equal.
const QString first = WindowRig::vunoAddress;
const QString second = QStringLiteral("C0:FF:EE:00:00:02");
const QString third = QStringLiteral("D4:3A:2C:91:07:5E");
// Compared with the window's message as a whole, so a change of wording there has to be made here
// too.
const QString several = QStringLiteral("Several Vuno X are in range. Choose one.");

// Properties are read by name, and an unknown name gives an invalid variant that reads as false. A
// renamed property would show up in the waits for true, not in the checks for false.
bool loaded(WindowRig &rig)
{
    return rig.device().property("loadDone").toBool();
}

bool choosing(WindowRig &rig)
{
    return rig.device().property("choosing").toBool();
}

QVariantList units(WindowRig &rig)
{
    return rig.device().property("units").toList();
}

// Sorted, so that the cases do not depend on the order in which units are found. By text C0 comes
// before D4 and D4 before F4, hence second before first in the expected lists.
QStringList listedAddresses(WindowRig &rig)
{
    QStringList addresses;
    for (const QVariant &unit : units(rig))
        addresses.append(unit.toMap().value("address").toString());
    addresses.sort();
    return addresses;
}

// Gives an empty map for a unit that is not listed. Its values then read as false, 0 or an empty
// list, so a check for one of these does not prove by itself that the unit is there.
QVariantMap listed(WindowRig &rig, const QString &address)
{
    for (const QVariant &unit : units(rig)) {
        if (unit.toMap().value("address") == address)
            return unit.toMap();
    }
    return {};
}

// One entry per connect event, in order, so comparing with a list of one address also proves that
// there was no second attempt.
QStringList connectedDevices(WindowRig &rig)
{
    QStringList devices;
    for (const QJsonObject &line : rig.stack().events("connect"))
        devices.append(line.value("device").toString());
    return devices;
}

// Each rssi() belongs to the vuno() before it. With the limit at -65, the unit at -48 is near and
// those at -83 and -67 are far.
Scenario threeUnits()
{
    return Scenario().vuno(first).rssi(-48).vuno(second).rssi(-83).vuno(third).rssi(-67);
}

} // namespace

class UnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void severalUnitsAreListed_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }

    void severalUnitsAreListed()
    {
        QFETCH(int, count);
        WindowRig rig;
        Scenario scenario = Scenario().vuno(first).rssi(-48).vuno(second).rssi(-83);
        // The third unit turns up 300 ms late and still has to be in the list once the message
        // shows.
        if (count == 3)
            scenario.vuno(third).rssi(-67).appearAfter(300);
        QVERIFY(rig.start(scenario));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), several, 5000);
        QVERIFY(choosing(rig));
        // Checked without a wait: when the message appears, the list has to be complete.
        QCOMPARE(units(rig).size(), count);
        QCOMPARE(listed(rig, first).value("nearness").toInt(), int(Nearness::Near));
        QCOMPARE(listed(rig, second).value("nearness").toInt(), int(Nearness::Far));
        QCOMPARE(listed(rig, first).value("name").toString(), QStringLiteral("Vuno X"));
        QCOMPARE(listed(rig, first).value("held").toBool(), false);
        QCOMPARE(rig.flags(), (WindowRig::Flags{false, false, false, false, false}));
        // That nothing connects can only be seen by giving it time to happen, here half a second.
        QTest::qWait(500);
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    void chosenUnitLoads()
    {
        WindowRig rig;
        QVERIFY(rig.start(threeUnits()));
        QTRY_VERIFY_WITH_TIMEOUT(choosing(rig), 5000);
        QMetaObject::invokeMethod(&rig.device(), "chooseUnit", Q_ARG(QString, second));
        // Asked right after the call, without a wait: the choice ends the choosing at once, long
        // before the unit has loaded.
        QVERIFY(!choosing(rig));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(connectedDevices(rig), QStringList{second});
        QCOMPARE(rig.device().property("unitAddress").toString(), second);
        QCOMPARE(rig.errorMsg(), QString());
        // A unit not on the list is not loaded.
        QMetaObject::invokeMethod(&rig.device(), "chooseUnit", Q_ARG(QString, first));
        QCOMPARE(connectedDevices(rig), QStringList{second});
    }

    // The list is searched again while it shows: a unit that left goes once
    // the system has forgotten it.
    void unitThatLeavesGoesFromTheList()
    {
        WindowRig rig;
        // The simulated system forgets a unit after 1000 ms, well inside the 12000 ms that
        // refreshMs allows for the list to follow.
        QVERIFY(rig.start(threeUnits().adapter({{"temporaryTimeoutMs", 1000}})));
        QTRY_COMPARE_WITH_TIMEOUT(units(rig).size(), 3, 5000);
        // The unit is in range already, and the call is expected to return false for that. The
        // next one, which does change something, has to return true.
        QVERIFY(rig.stack().setInRange(third, true) == false);
        QVERIFY2(rig.stack().setInRange(third, false), qPrintable(rig.stack().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(listedAddresses(rig), (QStringList{second, first}), refreshMs);
        QCOMPARE(rig.errorMsg(), several);
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    // The unit the system holds is this computer's pointer: loaded without
    // waiting for the search, whatever else is in range.
    void heldUnitLoadsAtOnceAmongOthers()
    {
        WindowRig rig;
        // heldBySystem() applies to the fourth unit alone, which stands last in the scenario;
        // being held has to count for more than the order or a strong signal.
        QVERIFY(rig.start(threeUnits().vuno("E0:00:00:00:00:04").heldBySystem()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.device().property("unitAddress").toString(),
                 QStringLiteral("E0:00:00:00:00:04"));
        QCOMPARE(rig.log().count("the system holds E0:00:00:00:00:04: loading it at once"), 1);
        // The search is stopped once and does not run to its end, which shows that loading did not
        // wait for it.
        QCOMPARE(rig.log().count("scan done"), 0);
        QCOMPARE(rig.eventCount("discovery-stop"), 1);
        // The link of a held unit is up already, so loading it makes no connect event.
        QCOMPARE(rig.eventCount("connect"), 0);
        // Looks through the collected errors, as a message shown briefly would be gone from
        // errorMsg() by now.
        QVERIFY(!rig.errors().contains(several));
    }

    void twoHeldUnitsAreListed()
    {
        WindowRig rig;
        // Being held decides only when it singles out one unit. With two held, neither is
        // preferred and the user has to choose.
        QVERIFY(rig.start(Scenario().vuno(first).heldBySystem().vuno(second).heldBySystem()));
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), several, 5000);
        QCOMPARE(listed(rig, first).value("held").toBool(), true);
        QCOMPARE(listed(rig, second).value("held").toBool(), true);
        // The scenario sets no signal strength for these units, so nothing can be said about their
        // distance.
        QCOMPARE(listed(rig, first).value("nearness").toInt(), int(Nearness::Unknown));
        QVERIFY(!loaded(rig));
    }

    // "Other units…": the loaded unit is let go (a held link stays up), the
    // list shows every unit, the held one too, and none loads by itself.
    void otherUnitsSwitchesToAnother()
    {
        WindowRig rig;
        // The first unit is held and therefore loads without being chosen, which is the state
        // showUnits has to lead out of.
        QVERIFY(rig.start(Scenario().vuno(first).heldBySystem().vuno(second).rssi(-50)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QMetaObject::invokeMethod(&rig.device(), "showUnits");
        QTRY_VERIFY_WITH_TIMEOUT(choosing(rig), 5000);
        QCOMPARE(listedAddresses(rig), (QStringList{second, first}));
        QCOMPARE(listed(rig, first).value("held").toBool(), true);
        QVERIFY(!loaded(rig));
        // Letting go of a held unit must not take down the link, which belongs to the system.
        QCOMPARE(rig.eventCount("disconnect"), 0);

        QMetaObject::invokeMethod(&rig.device(), "chooseUnit", Q_ARG(QString, second));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.device().property("unitAddress").toString(), second);
        // The first unit is missing here although it was loaded, because it was used over the link
        // the system had up.
        QCOMPARE(connectedDevices(rig), QStringList{second});
    }

    // A unit used here before says what this computer remembers of it; one
    // never used says nothing.
    void listSaysWhatIsRemembered()
    {
        // Keeps the remembered values in a directory of this case alone. Being declared first, it
        // is destroyed last, after the memory that uses its path.
        QTemporaryDir config;
        WindowRig rig;
        QVERIFY(rig.start(
            Scenario().vuno(first).heldBySystem().batteryLevel(62).vuno(second).rssi(-50)));
        // Has to exist before the unit has loaded, so that it is there to take in what the load
        // brings.
        SettingsMemory memory(rig.device(), config.path());
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        // What is remembered may come a little after loadDone, so the list is opened only once the
        // battery level has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(memory.recall(first).contains("Battery 62\u00a0%"), 3000);
        QMetaObject::invokeMethod(&rig.device(), "showUnits");
        QTRY_VERIFY_WITH_TIMEOUT(choosing(rig), 5000);
        const QStringList remembered = listed(rig, first).value("remembered").toStringList();
        QCOMPARE(remembered.size(), 2);
        QCOMPARE(remembered.at(0), QStringLiteral("Battery 62\u00a0%"));
        // The time of day follows these words and differs from run to run, so only the beginning
        // is compared.
        QVERIFY2(remembered.at(1).startsWith("last used today "), qPrintable(remembered.at(1)));
        // A missing entry would read as an empty list too, so its presence is checked first.
        QVERIFY(listed(rig, second).contains("remembered"));
        QCOMPARE(listed(rig, second).value("remembered").toStringList(), QStringList());
    }

    // The system brings the held unit back after a drop: it loads without
    // a search of its own being waited for.
    void heldReconnectionLoadsWithoutSearch()
    {
        WindowRig rig;
        // After a drop the system brings the link back by itself in 600 ms. The second unit is in
        // range too, but must not lead to a list.
        QVERIFY(rig.start(Scenario()
                              .vuno(first)
                              .connection({{"heldBySystem", true}, {"systemReconnectMs", 600}})
                              .vuno(second)));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QVERIFY(rig.stack().dropLink(first));
        // This wait has to come before the next one: loadDone may still be true from the first
        // load, and the wait for it would then pass at once.
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Disconnected"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.log().count("searching at once: the system connected the device"), 1);
        // Twice in all: once for the load at the start and once for the load after the drop.
        QCOMPARE(rig.log().count("the system holds F4:12:FA:6C:3B:01: loading it at once"), 2);
        QCOMPARE(rig.log().count("scan done"), 0);
        QCOMPARE(rig.eventCount("connect"), 0);
    }

    void lateServiceIsSearchedAtOnce()
    {
        WindowRig rig;
        QVERIFY(rig.start(Scenario().serviceStartAfter(1000).vuno(first)));
        // The service starts after 1000 ms, so the message has to be seen first; the load that
        // follows is then the work of the second search.
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("The Bluetooth service is not running."), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
        QCOMPARE(rig.log().count("searching at once: the Bluetooth service started"), 1);
        // One search at the start, which found no service, and one when the service came up.
        QCOMPARE(rig.log().count("start search"), 2);
    }

    void poweredOffMessageGoesWhenTheAdapterIsBack()
    {
        WindowRig rig;
        QVERIFY(rig.start(Scenario().adapter({{"powered", false}}).vuno(first)));
        const QString off = QStringLiteral("The Bluetooth adapter is powered off.");
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), off, 5000);
        QVERIFY2(rig.stack().setPowered(true), qPrintable(rig.stack().errorString()));
        // The message has its own, shorter limit, so it has to go when the adapter returns and may
        // not stay until the unit has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(rig.errorMsg() != off, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(rig), loadMs);
    }
};

QTEST_GUILESS_MAIN(UnitsTest)
#include "tst_units.moc"
