// Reading scenarios: defaults per device kind, and clear refusals of mistakes.

#include "model/vunofirmware.h"
#include "world/scenarioparser.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

namespace {
// Checks how scenario text becomes a scenario, and what is said when it is refused. Good input
// goes through json to parseScenario, and the cases compare the resulting device fields with the
// defaults and overrides they expect. Bad input comes as a table of raw texts that refuses sends
// through readJsonObject first, because json turns unreadable text into an empty object and would
// hide the error. The last case loads the shipped files by path. Each step reports failure by an
// empty result plus a message in the error string.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

// The class has no members to share, so the slots can run alone or in any order.
class ScenarioParser : public QObject
{
    Q_OBJECT

private slots:
    void devicesGetTheDefaultsOfTheirKind();
    void firmwareSettingsOverrideTheFactoryOnes();
    void refuses_data();
    void refuses();
    void roomScenariosSayWhatTheyShow();
};

void ScenarioParser::devicesGetTheDefaultsOfTheirKind()
{
    QString error;
    // An entry without a kind is a Vuno unit, as the first and last are. The first address is in
    // lower case on purpose: it must come out in capitals.
    const auto scenario = parseScenario(json(R"({"devices": [
        {"address": "f4:12:fa:6c:3b:01"},
        {"kind": "le", "address": "C8:4B:10:22:01:02"},
        {"kind": "classic", "address": "00:1B:66:80:11:04", "name": "Headset"},
        {"address": "F4:12:FA:6C:3B:02", "name": null}]})"),
                                        &error);
    QVERIFY2(scenario, qPrintable(error));
    // The count is checked first, as a failed QCOMPARE leaves the case before at() can reach past
    // the end of the list.
    QCOMPARE(scenario->devices.size(), 4);
    const DeviceSetup &vuno = scenario->devices.at(0);
    QCOMPARE(vuno.address, QStringLiteral("F4:12:FA:6C:3B:01"));
    QCOMPARE(vuno.name, QStringLiteral("Vuno X"));
    QCOMPARE(vuno.deviceClass, 0u);
    QCOMPARE(vuno.advertisedUuids,
             QStringList{QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e")});
    // An le device gets no made-up name, unlike a Vuno unit, which falls back to a default one.
    QCOMPARE(scenario->devices.at(1).name, std::nullopt);
    QCOMPARE(scenario->devices.at(2).deviceClass, 0x240404u);
    QCOMPARE(scenario->devices.at(2).addressType, QStringLiteral("public"));
    // An explicit null is not the same as a missing key: it takes away the default name that the
    // first device received.
    QCOMPARE(scenario->devices.at(3).name, std::nullopt);
    // The text has no adapter key at all, so both values are defaults.
    QVERIFY(scenario->adapter.present && scenario->adapter.powered);
}

void ScenarioParser::firmwareSettingsOverrideTheFactoryOnes()
{
    QString error;
    // settings holds the current values and defaults the factory ones, and neither changes the
    // other. Id 27 is set to 12 while its default stays 50; id 28 gets the default 9 while its
    // current value stays 50.
    const auto scenario = parseScenario(json(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
        "firmware": {"settings": {"27": 12}, "absentSettings": [35], "defaults": {"28": 9}}}]})"),
                                        &error);
    QVERIFY2(scenario, qPrintable(error));
    const VunoSetup &vuno = scenario->devices.first().vuno;
    QCOMPARE(vuno.settings.value(27), 12);
    QCOMPARE(vuno.settings.value(28), 50);
    // value() would give 0 for a missing id, which looks like a real value, so absence needs
    // contains().
    QVERIFY(!vuno.settings.contains(35));
    // Every other setting of the firmware is there, at its factory value.
    QCOMPARE(vuno.settings.size(), VunoFirmware::settingTable().size() - 1);
    QCOMPARE(vuno.defaults.value(28), 9);
    QCOMPARE(vuno.defaults.value(27), 50);
}

// Each row pairs a scenario with the start of the message it must cause. A message names the place
// first, with dots between keys and list positions counted from 0, so devices[1] is the second
// device.
void ScenarioParser::refuses_data()
{
    // The types must match what the rows stream in: the scenarios are wrapped in QByteArray, while
    // Qt Test turns the bare literals of the second column into QString.
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("problem");

    QTest::newRow("unknown top key")
        << QByteArray(R"({"devices": [], "extra": 1})") << "extra: unknown key";
    // A misspelt key has to fail; if it were skipped, the unit would quietly run with the default
    // strength.
    QTest::newRow("misspelt device key")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "rsi": -50}]})")
        << "devices[0].rsi: unknown key";
    QTest::newRow("bad address") << QByteArray(R"({"devices": [{"address": "F4:12"}]})")
                                 << "devices[0].address: not a Bluetooth address";
    QTest::newRow("address twice") << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01"},
                                      {"address": "F4:12:FA:6C:3B:01"}]})")
                                   << "devices[1]: address used twice";
    QTest::newRow("wrong type") << QByteArray(R"({"adapter": {"powered": "yes"}})")
                                << "adapter.powered: expected true or false";
    QTest::newRow("out of range")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "rssi": 50}]})")
        << "devices[0].rssi: expected an integer from -127 to 20";
    // JSON numbers are doubles, and turning one this large into an int is undefined in C++. It has
    // to get the same answer as any other value out of range.
    QTest::newRow("number beyond int")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "rssi": 1e300}]})")
        << "devices[0].rssi: expected an integer from -127 to 20";
    // 2147483648 is one more than the largest 32-bit int; wrapped round it would be negative. The
    // message gives the key's own limit, 3600000.
    QTest::newRow("one past int")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "appearAfterMs": 2147483648}]})")
        << "devices[0].appearAfterMs: expected an integer from 0 to 3600000";
    QTest::newRow("negative hold")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "faults": {"holdStartNotifyMs": -1}}]})")
        << "devices[0].faults.holdStartNotifyMs: expected an integer from 0 to 3600000";
    // This rule spans two keys: systemReconnectMs is a valid number here, but it needs
    // heldBySystem beside it.
    QTest::newRow("reconnect of a link nobody holds")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "connection": {"systemReconnectMs": 300}}]})")
        << "devices[0].connection.systemReconnectMs: the system reconnects only a link it holds";
    // -60.5 lies inside the range, so only the fraction is at fault; it is refused and not
    // rounded.
    QTest::newRow("fraction") << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                 "rssi": -60.5}]})")
                              << "devices[0].rssi: expected an integer from -127 to 20";
    QTest::newRow("setting above its range")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "firmware": {"settings": {"27": 5000}}}]})")
        << "devices[0].firmware.settings.27: expected an integer from 0 to 100";
    // Factory values are held to the range of their setting just as current ones are. Id 34 allows
    // 1 to 3, so 0 fails here although id 27 would accept it.
    QTest::newRow("default below its range")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "firmware": {"defaults": {"34": 0}}}]})")
        << "devices[0].firmware.defaults.34: expected an integer from 1 to 3";
    // The text at position 0 passes, the 5 at position 1 is reported, and the two bad entries
    // after it do not change the message.
    QTest::newRow("uuid of another type")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "advertisedUuids": ["180f", 5, null, {}]}]})")
        << "devices[0].advertisedUuids[1]: expected a string";
    // Ids are strings as keys under settings, since JSON keys have to be, but in this list they
    // must be numbers.
    QTest::newRow("absent setting as text")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "firmware": {"absentSettings": ["35"]}}]})")
        << "devices[0].firmware.absentSettings[0]: expected an integer";
    QTest::newRow("battery level above 100")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "gatt": {"batteryLevel": 101}}]})")
        << "devices[0].gatt.batteryLevel: expected an integer from 0 to 100";
    // Three hex digits make one and a half bytes.
    QTest::newRow("battery bytes not hex")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "gatt": {"batteryLevelHex": "640"}}]})")
        << "devices[0].gatt.batteryLevelHex: expected bytes in hex";
    QTest::newRow("battery level twice")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "gatt": {"batteryLevel": 50, "batteryLevelHex": ""}}]})")
        << "devices[0].gatt: batteryLevel or batteryLevelHex, not both";
    QTest::newRow("device not an object")
        << QByteArray(R"({"devices": [5]})") << "devices[0]: expected an object";
    QTest::newRow("fault not an object")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         ["get 27"]}}]})")
        << "devices[0].faults.commands[0]: expected an object";
    // The list and the outer object are left open. The expected text stops after the colon, so the
    // parser's own wording behind it is free to differ.
    QTest::newRow("broken JSON") << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01"})")
                                 << "not valid JSON: ";
    QTest::newRow("not an object") << QByteArray(R"([{"devices": []}])") << "not a JSON object";
    QTest::newRow("unknown kind")
        << QByteArray(R"({"devices": [{"kind": "mouse", "address": "F4:12:FA:6C:3B:01"}]})")
        << "devices[0].kind: expected one of vuno, le, classic";
    QTest::newRow("unknown setting") << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                       "firmware": {"settings": {"26": 1}}}]})")
                                     << "devices[0].firmware.settings.26: unknown setting id";
    QTest::newRow("fault with two actions")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         [{"match": "get 27", "noReply": true, "status": 3}]}}]})")
        << "devices[0].faults.commands[0]: needs exactly one of";
    QTest::newRow("held and swallowed")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         [{"match": "reset", "ackDelayMs": -1, "noReply": true}]}}]})")
        << "devices[0].faults.commands[0]: needs exactly one of";
    // The smallest time is 1, because an answer 0 ms ahead would not come before the
    // acknowledgement.
    QTest::newRow("answer with no time before the acknowledgement")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         [{"match": ".*", "answerBeforeAckMs": 0}]}}]})")
        << "devices[0].faults.commands[0].answerBeforeAckMs: expected an integer from 1 to "
           "3600000";
    QTest::newRow("copy and twice")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         [{"match": "get 27", "copyAfterMs": 20, "twice": true}]}}]})")
        << "devices[0].faults.commands[0]: needs exactly one of";
    QTest::newRow("fault without match")
        << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01", "faults": {"commands":
                         [{"noReply": true}]}}]})")
        << "devices[0].faults.commands[0].match: needs a valid regular expression";
    // The mere presence of the key is refused; the firmware object here is empty.
    QTest::newRow("firmware on a classic device")
        << QByteArray(R"({"devices": [{"kind": "classic", "address": "00:1B:66:80:11:04",
                                       "firmware": {}}]})")
        << "devices[0]: firmware, gatt and faults are for Vuno devices";
    QTest::newRow("held classic link")
        << QByteArray(R"({"devices": [{"kind": "classic", "address": "00:1B:66:80:11:04",
                                       "connection": {"heldBySystem": true}}]})")
        << "devices[0].connection: a classic device has no LE link to hold";
    // A D-Bus error name needs at least two parts joined by dots, as in org.bluez.Error.Failed; a
    // single word is not one.
    QTest::newRow("error name") << QByteArray(R"({"devices": [{"address": "F4:12:FA:6C:3B:01",
                                   "connection": {"error": {"name": "Failed"}}}]})")
                                << "devices[0].connection.error.name: not a D-Bus error name";
}

void ScenarioParser::refuses()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, problem);
    QString error;
    const auto object = readJsonObject(scenario, &error);
    // Either stage may refuse. If reading fails, the parser is not called, so the empty object is
    // never dereferenced; both write to the same string, which then holds the message of the stage
    // that refused.
    QVERIFY(!object || !parseScenario(*object, &error));
    // Only the start is compared, so a row can stop before a part that may change, such as the
    // list after "needs exactly one of".
    QVERIFY2(error.startsWith(problem), qPrintable(error));
}

QTEST_GUILESS_MAIN(ScenarioParser)
// The shipped files for several units: one held and brought back by the
// system, others advertising at different strengths, one that leaves, eight.
void ScenarioParser::roomScenariosSayWhatTheyShow()
{
    // QStringLiteral takes only a string literal, so SCENARIO_DIR has to be defined as one, quotes
    // included.
    const QDir dir(QStringLiteral(SCENARIO_DIR));
    QString error;
    // The error string is shared by all the loads below. A failed load ends the case at its
    // QVERIFY2, so the message printed belongs to that file.
    const auto several = loadScenario(dir.filePath(QStringLiteral("several-units.json")), &error);
    QVERIFY2(several, qPrintable(error));
    QCOMPARE(several->devices.size(), 3);
    QVERIFY(several->devices[0].rssi != several->devices[1].rssi);
    // Only the fact that the unit leaves is checked, not the moment, so the file can be retimed
    // without touching this case.
    QVERIFY(several->devices[2].leaveAfterMs > 0);
    const auto held = loadScenario(dir.filePath(QStringLiteral("held-unit.json")), &error);
    QVERIFY2(held, qPrintable(error));
    QVERIFY(held->devices[0].connection.heldBySystem);
    QVERIFY(held->devices[0].connection.systemReconnectMs > 0);
    QVERIFY(!held->devices[1].connection.heldBySystem);
    // More units than the window shows at once: its list scrolls.
    const auto many = loadScenario(dir.filePath(QStringLiteral("many-units.json")), &error);
    QVERIFY2(many, qPrintable(error));
    QCOMPARE(many->devices.size(), 8);
    const auto late = loadScenario(dir.filePath(QStringLiteral("service-late.json")), &error);
    QVERIFY2(late, qPrintable(error));
    QVERIFY(late->serviceStartAfterMs > 0);
}

#include "tst_scenarioparser.moc"
