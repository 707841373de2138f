/*
 * Checks how a device's remembered settings are turned into JSON and read back, first as text in
 * memory and then as files on disk. Most tests start from a valid file built around allNine, spoil
 * one part of it and look at what RememberedFile::parse() still takes. Its result says whether the
 * settings were found, and its problem text names what was left out. The last test runs a separate
 * writer program, kills it again and again and expects a whole file each time.
 */
#include "rememberedsamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Each value here is valid, so when a test changes one entry, a complaint from parse() can only be
// about that entry.
const QJsonObject allNine{
    {"confSpeedH", 40},      {"confSpeedV", 60},   {"confTremor", 2},
    {"confDoubleClick", 30}, {"confBuzzer", 1},    {"confDoubleClickEnabled", 0},
    {"confGestures", 1},     {"confPowerSave", 3}, {"confVerticalDirection", 0}};

// A whole file as the program writes it, with `settings` in it.
QByteArray fileWith(const QJsonValue &settings)
{
    // This time is repeated in fileWithUnit(), in the "bad time" row and in the check in parse();
    // change them together.
    return QJsonDocument(QJsonObject{{"saved", "2026-12-14T17:05:00Z"}, {"settings", settings}})
        .toJson();
}

// All nine, one of them changed (undefined: left out).
QJsonObject allNineWith(const char *key, const QJsonValue &value)
{
    // Works on a copy, so allNine stays the same for the other tests.
    QJsonObject settings = allNine;
    if (value.isUndefined())
        settings.remove(QLatin1String(key));
    else
        settings.insert(QLatin1String(key), value);
    return settings;
}

// A whole file with all nine settings and `unit`'s fields added to its top.
QByteArray fileWithUnit(const QJsonObject &unit)
{
    // insert() replaces a key that is already there, so a field called saved or settings in `unit`
    // would push out the valid one.
    QJsonObject root{{"saved", "2026-12-14T17:05:00Z"}, {"settings", allNine}};
    for (auto it = unit.begin(); it != unit.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson();
}

// Puts any text on the disk without the program's own writer, for files which that writer would
// not produce.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// The tests up to pathPerDevice() touch no files. Those after it each use a temporary folder of
// their own, so none depends on what another left behind.
class RememberedSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // The low and high samples put each setting at the two ends of its range, so a limit that
    // parse() applies too tightly shows up here.
    void roundTrip()
    {
        for (RememberedSettings s : {RememberedSamples::low(), RememberedSamples::high()}) {
            const RememberedFile::Loaded loaded =
                RememberedFile::parse(RememberedFile::serialise(s));
            QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
            QVERIFY(loaded.settings == s);
        }
        // A device without the optional wearing side.
        RememberedSettings without = RememberedSamples::low();
        // An absent value has to come back absent, not as 0, and must not make the file bad.
        without.values[Conf::VerticalDirection].reset();
        const RememberedFile::Loaded loaded =
            RememberedFile::parse(RememberedFile::serialise(without));
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        QVERIFY(loaded.settings == without);
    }

    // There are three outcomes: the file is taken whole, it is refused as Bad, or it is Found with
    // one value dropped and named in the problem text.
    void parse_data()
    {
        using Loaded = RememberedFile::Loaded;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Loaded::Kind>("kind");
        // The one setting left out of a Found file; empty: none.
        QTest::addColumn<QString>("leftOut");

        QTest::newRow("whole") << fileWith(allNine) << Loaded::Found << QString();
        // The ends of a range are allowed: 100 is taken here, and 101 is refused for confSpeedV
        // further down.
        QTest::newRow("top of range")
            << fileWith(allNineWith("confSpeedH", 100)) << Loaded::Found << QString();
        QTest::newRow("bottom of range")
            << fileWith(allNineWith("confPowerSave", 1)) << Loaded::Found << QString();
        // Not a file of ours at all.
        QTest::newRow("empty") << QByteArray() << Loaded::Bad << QString();
        // Sixty bytes end just after the brace that opens the settings: the time is there, but the
        // JSON is never closed.
        QTest::newRow("cut short") << fileWith(allNine).left(60) << Loaded::Bad << QString();
        // Valid JSON, but with an array at the top.
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]") << Loaded::Bad << QString();
        // Without the time of saving, the file is refused even though all its settings are good.
        QTest::newRow("no time") << QJsonDocument(QJsonObject{{"settings", allNine}}).toJson()
                                 << Loaded::Bad << QString();
        QTest::newRow("bad time") << fileWith(allNine).replace("2026-12-14T17:05:00Z", "yesterday")
                                  << Loaded::Bad << QString();
        QTest::newRow("settings not an object")
            << fileWith(QJsonArray{40, 60}) << Loaded::Bad << QString();
        // A file without a setting, or with it null, is whole: the one
        // value is absent and the rest restores, whichever row it is (a
        // file written before a setting was added lacks that row).
        for (const Conf::Row &row : Conf::table) {
            // The rows are made from the table, so a setting added there is covered without a
            // change here. Nothing is named as left out, because a missing setting is no fault.
            QTest::addRow("%s left out", row.property)
                << fileWith(allNineWith(row.property, QJsonValue::Undefined)) << Loaded::Found
                << QString();
            // null counts as missing and brings no complaint, unlike a value of a wrong type such
            // as the text "40" below.
            QTest::addRow("%s null", row.property)
                << fileWith(allNineWith(row.property, QJsonValue::Null)) << Loaded::Found
                << QString();
        }
        // One bad value costs that value only.
        QTest::newRow("above range")
            << fileWith(allNineWith("confSpeedV", 101)) << Loaded::Found << "confSpeedV";
        // This range starts at 1, so 0 is already outside it.
        QTest::newRow("below range")
            << fileWith(allNineWith("confPowerSave", 0)) << Loaded::Found << "confPowerSave";
        QTest::newRow("negative") << fileWith(allNineWith("confDoubleClick", -1)) << Loaded::Found
                                  << "confDoubleClick";
        // 40.5 is dropped, not rounded to a neighbour that would be in range.
        QTest::newRow("fraction") << fileWith(allNineWith("confSpeedH", 40.5)) << Loaded::Found
                                  << "confSpeedH";
        // Digits inside a string are not converted to a number.
        QTest::newRow("text value")
            << fileWith(allNineWith("confSpeedH", "40")) << Loaded::Found << "confSpeedH";
        // Far too large for an int: converting it before checking it would be undefined behaviour
        // in C++.
        QTest::newRow("huge") << fileWith(allNineWith("confSpeedH", 1e300)) << Loaded::Found
                              << "confSpeedH";
        // This one fits an int, so only the range check can refuse it.
        QTest::newRow("9999") << fileWith(allNineWith("confSpeedH", 9999)) << Loaded::Found
                              << "confSpeedH";
        QTest::newRow("side out of range") << fileWith(allNineWith("confVerticalDirection", -1))
                                           << Loaded::Found << "confVerticalDirection";
    }

    // A Bad file only has to say why. For a Found one, the expected values are worked out from the
    // text itself, so a new row needs no list of nine results.
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(RememberedFile::Loaded::Kind, kind);
        QFETCH(QString, leftOut);
        const RememberedFile::Loaded loaded = RememberedFile::parse(text);
        QCOMPARE(loaded.kind, kind);
        if (kind == RememberedFile::Loaded::Bad) {
            QVERIFY(!loaded.problem.isEmpty());
            return;
        }
        QCOMPARE(loaded.settings.savedAt, QDateTime(QDate(2026, 12, 14), QTime(17, 5), Qt::UTC));
        // Every string contains the empty string, so this check says nothing when no value is left
        // out; the next one then demands that there is no problem text at all.
        QCOMPARE(loaded.problem.contains(leftOut), true);
        QCOMPARE(loaded.problem.isEmpty(), leftOut.isEmpty());
        // Every other value is taken as it was written.
        const QJsonObject written =
            QJsonDocument::fromJson(text).object().value("settings").toObject();
        for (const Conf::Row &row : Conf::table) {
            const QJsonValue value = written.value(QLatin1String(row.property));
            // Nothing is expected for the value named in leftOut, nor for one that is missing,
            // null or text. In the "above range" row confSpeedV has to be absent, while confSpeedH
            // must still be 40.
            const std::optional<int> expected =
                QLatin1String(row.property) == leftOut || !value.isDouble()
                    ? std::nullopt
                    : std::optional<int>(value.toInt());
            QCOMPARE(loaded.settings.values[row.index], expected);
        }
    }

    // The name of the tuning last applied is optional: older files have
    // none, and a wrong one costs the name only.
    void appliedTuning_data()
    {
        // A QJsonValue can also be undefined, which stands for a file without the key.
        QTest::addColumn<QJsonValue>("written");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("a name") << QJsonValue("Anna, evenings") << "Anna, evenings" << false;
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QString() << false;
        QTest::newRow("a number") << QJsonValue(7) << QString() << true;
        // Unlike a null setting or a null battery, a null name is reported.
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString() << true;
        // A name of 201 characters is dropped as a whole, not cut to fit.
        QTest::newRow("too long") << QJsonValue(QString(201, QLatin1Char('a'))) << QString()
                                  << true;
    }

    void appliedTuning()
    {
        QFETCH(QJsonValue, written);
        QFETCH(QString, taken);
        QFETCH(bool, leftOut);
        QJsonObject root = QJsonDocument::fromJson(fileWith(allNine)).object();
        if (!written.isUndefined())
            root.insert("appliedTuning", written);
        const RememberedFile::Loaded loaded = RememberedFile::parse(QJsonDocument(root).toJson());
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        QCOMPARE(loaded.settings.appliedTuning, taken);
        QCOMPARE(loaded.problem.contains("appliedTuning"), leftOut);
        // Whatever the name was, the settings beside it are still taken.
        QCOMPARE(loaded.settings.values[Conf::SpeedH], std::optional<int>(40));

        // The second half checks the writing side: a name, or the lack of one, survives being
        // written and read again.
        RememberedSettings kept = RememberedSamples::low();
        kept.appliedTuning = taken;
        QVERIFY(RememberedFile::parse(RememberedFile::serialise(kept)).settings == kept);
    }

    // The unit's battery and last use, which a file of an older version
    // lacks: each is taken on its own, one that makes no sense costs only
    // itself, and the settings are taken whatever the unit's fields hold.
    void unitParts_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<int>("battery"); // -1: none
        QTest::addColumn<QDateTime>("lastUsed");
        QTest::addColumn<QString>("leftOut"); // the field named in the problem; empty: none

        // The same moment as usedText, once as a value and once as it stands in the file; the two
        // must be changed together.
        const QDateTime used(QDate(2027, 1, 1), QTime(14, 5), Qt::UTC);
        const QString usedText = QStringLiteral("2027-01-01T14:05:00Z");
        QTest::newRow("older file") << QJsonObject() << -1 << QDateTime() << QString();
        QTest::newRow("both") << QJsonObject{{"battery", 62}, {"lastUsed", usedText}} << 62 << used
                              << QString();
        // 0 is a real charge and must not be mistaken for no battery value. The allowed range is 0
        // to 100 with both ends included, as the rows for 100, 101 and -1 show.
        QTest::newRow("empty battery")
            << QJsonObject{{"battery", 0}} << 0 << QDateTime() << QString();
        QTest::newRow("full battery")
            << QJsonObject{{"battery", 100}} << 100 << QDateTime() << QString();
        // A null battery is simply absent, without a complaint, and the last use beside it is
        // still taken.
        QTest::newRow("null battery")
            << QJsonObject{{"battery", QJsonValue::Null}, {"lastUsed", usedText}} << -1 << used
            << QString();
        QTest::newRow("battery above 100")
            << QJsonObject{{"battery", 101}, {"lastUsed", usedText}} << -1 << used << "battery";
        QTest::newRow("negative battery")
            << QJsonObject{{"battery", -1}} << -1 << QDateTime() << "battery";
        QTest::newRow("fraction of a percent")
            << QJsonObject{{"battery", 62.5}} << -1 << QDateTime() << "battery";
        QTest::newRow("battery as text")
            << QJsonObject{{"battery", "62"}, {"lastUsed", usedText}} << -1 << used << "battery";
        QTest::newRow("last use not a time")
            << QJsonObject{{"battery", 62}, {"lastUsed", "yesterday"}} << 62 << QDateTime()
            << "lastUsed";
        // Only text is accepted as a time; a number is dropped and named, and the battery stays.
        QTest::newRow("last use a number") << QJsonObject{{"battery", 62}, {"lastUsed", 1767276300}}
                                           << 62 << QDateTime() << "lastUsed";
        // Written by a newer version: what this one does not know is passed over.
        QTest::newRow("newer field")
            << QJsonObject{{"battery", 62}, {"lastUsed", usedText}, {"tuningName", "Anna"}} << 62
            << used << QString();
    }

    void unitParts()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(int, battery);
        QFETCH(QDateTime, lastUsed);
        QFETCH(QString, leftOut);

        const RememberedFile::Loaded loaded = RememberedFile::parse(fileWithUnit(fields));
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        // The int column cannot hold an absent value, so -1 is turned into one here.
        QCOMPARE(loaded.unit.battery, battery < 0 ? std::nullopt : std::optional<int>(battery));
        QCOMPARE(loaded.unit.lastUsed, lastUsed);
        QVERIFY2(leftOut.isEmpty() ? loaded.problem.isEmpty() : loaded.problem.contains(leftOut),
                 qPrintable(loaded.problem));
        // Compares with a file that has no unit fields at all, so any influence of these fields on
        // the settings would show.
        const RememberedFile::Loaded settingsAlone = RememberedFile::parse(fileWith(allNine));
        QVERIFY(loaded.settings == settingsAlone.settings);
    }

    // A file whose settings cannot be taken still says what it knows of the
    // unit, for the list of units.
    void badFileKeepsItsUnitParts()
    {
        // The missing time makes this file Bad. Its battery must be read all the same, so parse()
        // may not give up on the first fault before it has filled in the unit.
        const QByteArray noTime =
            QJsonDocument(QJsonObject{{"settings", allNine}, {"battery", 62}}).toJson();
        const RememberedFile::Loaded loaded = RememberedFile::parse(noTime);
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Bad);
        QCOMPARE(loaded.unit.battery, std::optional<int>(62));
    }

    void unitRoundTrip()
    {
        RememberedUnit unit;
        // Zero is chosen on purpose: code that tested the number instead of its presence would
        // lose it.
        unit.battery = 0;
        unit.lastUsed = QDateTime(QDate(2027, 1, 1), QTime(14, 5), Qt::UTC);
        const RememberedFile::Loaded loaded =
            RememberedFile::parse(RememberedFile::serialise(RememberedSamples::low(), unit));
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        QVERIFY(loaded.unit == unit);
        QVERIFY(loaded.settings == RememberedSamples::low());
        QCOMPARE(loaded.problem, QString());
    }

    // The round trips cannot notice two keys swapped in both the writer and the parser. Fixed text
    // with known numbers ties each key checked here to its place in the table.
    void valuesLandInTheirRows()
    {
        const RememberedFile::Loaded loaded = RememberedFile::parse(fileWith(allNine));
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        const auto &v = loaded.settings.values;
        QCOMPARE(v[Conf::SpeedH], std::optional<int>(40));
        QCOMPARE(v[Conf::SpeedV], std::optional<int>(60));
        QCOMPARE(v[Conf::Tremor], std::optional<int>(2));
        QCOMPARE(v[Conf::DoubleClick], std::optional<int>(30));
        QCOMPARE(v[Conf::DoubleClickEnabled], std::optional<int>(0));
        QCOMPARE(v[Conf::PowerSave], std::optional<int>(3));
    }

    // One file per device, named by the address's digits only.
    void pathPerDevice()
    {
        // The colons are dropped, and the twelve hexadecimal digits become the file name.
        QCOMPARE(RememberedFile::path(QStringLiteral("/c"), QStringLiteral("F4:12:FA:6C:3B:01")),
                 QStringLiteral("/c/devices/F412FA6C3B01.json"));
        // Text that is not an address gives a name of twelve zeros, so its dots and slashes do not
        // reach the path.
        QCOMPARE(RememberedFile::path(QStringLiteral("/c"), QStringLiteral("../../etc/passwd")),
                 QStringLiteral("/c/devices/000000000000.json"));
    }

    void readsWhatItWrote()
    {
        QTemporaryDir dir;
        const QString path = RememberedFile::path(dir.path(), QStringLiteral("F4:12:FA:6C:3B:01"));
        // Before the first write a device simply has no file, which is Missing and not Bad.
        QCOMPARE(RememberedFile::read(path).kind, RememberedFile::Loaded::Missing);
        // The devices folder does not exist in the new temporary folder, so write() has to create
        // it.
        QCOMPARE(RememberedFile::write(path, RememberedSamples::high()), QString());
        const RememberedFile::Loaded loaded = RememberedFile::read(path);
        QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
        QVERIFY(loaded.settings == RememberedSamples::high());
    }

    void oversizedFileIsBad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.json"));
        // Spaces after the end are valid JSON, so the content itself would parse; only the size,
        // over 70 KB, can make this file Bad.
        QVERIFY(writeFile(path, fileWith(allNine) + QByteArray(70 * 1024, ' ')));
        QCOMPARE(RememberedFile::read(path).kind, RememberedFile::Loaded::Bad);
    }

    void unreadableFileIsBad()
    {
        QTemporaryDir dir;
        // A folder where the file should be cannot be read as one.
        const QString path = dir.filePath(QStringLiteral("devices/F412FA6C3B01.json"));
        QVERIFY(QDir().mkpath(path));
        // Something is there but cannot be read, so the answer is Bad. Missing would wrongly say
        // that nothing had been saved.
        QCOMPARE(RememberedFile::read(path).kind, RememberedFile::Loaded::Bad);
    }

    // Running as root, permissions do not stop a write: a plain file where
    // the folder should be does.
    void unwritableFolderFailsCleanly()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("devices")), "not a folder"));
        const QString path = RememberedFile::path(dir.path(), QStringLiteral("F4:12:FA:6C:3B:01"));
        QVERIFY(!RememberedFile::write(path, RememberedSamples::low()).isEmpty());
        // With a plain file in the folder's place there can be no file below it, so reading
        // reports Missing.
        QCOMPARE(RememberedFile::read(path).kind, RememberedFile::Loaded::Missing);
    }

    // A writer killed at random moments leaves the old content or the new
    // one, whole. (A kill just before the final rename may leave the new
    // content under a temporary name beside it; the file itself is whole.)
    void killedWriterLeavesAWholeFile()
    {
        QTemporaryDir dir;
        const QString path = RememberedFile::path(dir.path(), QStringLiteral("F4:12:FA:6C:3B:01"));
        QCOMPARE(RememberedFile::write(path, RememberedSamples::low()), QString());
        // All rounds use the same file, so later ones also start from whatever an earlier kill
        // left beside it.
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            writer.start(QStringLiteral(REMEMBERED_WRITER_PATH), {path});
            QVERIFY(writer.waitForStarted());
            // Waits for the first finished write of this round. Without it the kill could come
            // before the writer had begun, and the check would only see the file of the round
            // before. A writer that fails at once prints no "written" and is caught here too.
            QVERIFY(writer.waitForReadyRead(10000));
            QCOMPARE(writer.readLine(), QByteArray("written\n"));
            // A random pause of 0 to 29 ms lets the kill land at different points of a write.
            // SIGKILL cannot be caught, so the writer gets no chance to tidy up.
            QTest::qWait(QRandomGenerator::global()->bounded(30));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // The process must be gone before the file is read, or it could still be replacing it.
            QVERIFY(writer.waitForFinished(10000));
            // Shows that the writer died from the kill in the middle of its loop and had not
            // stopped by itself with an error.
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const RememberedFile::Loaded loaded = RememberedFile::read(path);
            QCOMPARE(loaded.kind, RememberedFile::Loaded::Found);
            // The writer alternates the two samples and may be stopped after any number of writes,
            // so either is right, but a mixture is not.
            QVERIFY(loaded.settings == RememberedSamples::low() ||
                    loaded.settings == RememberedSamples::high());
        }
    }
};

QTEST_MAIN(RememberedSettingsTest)
#include "tst_rememberedsettings.moc"
