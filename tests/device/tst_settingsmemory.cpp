#include "device/settingsmemory.h"
#include "windowrig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A full load takes one discovery run (2 s) and nine exchanges.
constexpr int loadMs = 10000;

// The emulated device's factory values, by protocol id.
const QMap<int, int> factory = {{27, 50}, {28, 50}, {29, 0}, {30, 50}, {31, 1},
                                {32, 0},  {33, 0},  {34, 2}, {35, 0}};

// What the program keeps for the emulated device, with `changes` (by
// protocol id) applied to the factory values.
QByteArray keptFile(const QMap<int, int> &changes = {})
{
    RememberedSettings s;
    for (const Conf::Row &row : Conf::table)
        s.values[row.index] = changes.value(row.id, factory.value(row.id));
    s.savedAt = QDateTime(QDate(2026, 11, 20), QTime(8, 0), Qt::UTC);
    return RememberedFile::serialise(s);
}

// The values in a remembered file, by protocol id; empty if it is not whole.
QMap<int, int> valuesIn(const QString &path)
{
    const RememberedFile::Loaded loaded = RememberedFile::read(path);
    QMap<int, int> values;
    if (loaded.kind != RememberedFile::Loaded::Found)
        return values;
    for (const Conf::Row &row : Conf::table) {
        if (loaded.settings.values[row.index])
            values.insert(row.id, *loaded.settings.values[row.index]);
    }
    return values;
}

QMap<int, int> factoryWith(const QMap<int, int> &changes)
{
    QMap<int, int> values = factory;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values[it.key()] = it.value();
    return values;
}

enum class Folder { Plain, FileInItsPlace };

} // namespace

Q_DECLARE_METATYPE(Folder)

// The memory of a device's settings with the real Device against the
// emulated device. Each case runs in its own process (see CMakeLists.txt).
class SettingsMemoryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    WindowRig rig;
    std::unique_ptr<SettingsMemory> memory;

    QString filePath() const { return RememberedFile::path(config.path(), WindowRig::vunoAddress); }

    bool writeFile(const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(filePath()).path());
        QFile file(filePath());
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    // Starts the world and waits until the device is loaded.
    bool load(const Scenario &scenario = Scenario().vuno(WindowRig::vunoAddress))
    {
        if (!rig.start(scenario))
            return false;
        memory = std::make_unique<SettingsMemory>(rig.device(), config.path());
        return QTest::qWaitFor([this] { return rig.device().isLoadDone(); }, loadMs);
    }

    QStringList sets() { return rig.stack().writes(WindowRig::vunoAddress).filter("set "); }

    QStringList warnings()
    {
        return rig.log().lines().filter(QRegularExpression(
            QStringLiteral("remembered settings ignored|settings cannot be remembered")));
    }

    int deviceSetting(int id)
    {
        return rig.stack().setting(WindowRig::vunoAddress, id).value_or(-1);
    }

private slots:
    void cleanup() { memory.reset(); }

    void rememberedFile_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<QByteArray>("file"); // null: none
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("warning"); // the one warning logged; empty: none
        QTest::addColumn<bool>("keepsDeviceValues");

        QTest::newRow("none") << Folder::Plain << QByteArray() << false << QString() << true;
        QTest::newRow("equal") << Folder::Plain << keptFile() << false << QString() << true;
        QTest::newRow("differing")
            << Folder::Plain << keptFile({{27, 80}, {29, 3}}) << true << QString() << false;
        QTest::newRow("corrupt") << Folder::Plain << keptFile().left(40) << false
                                 << "remembered settings ignored" << true;
        QTest::newRow("out of range") << Folder::Plain << keptFile({{27, 150}}) << false
                                      << "remembered settings ignored" << true;
        QTest::newRow("unwritable folder") << Folder::FileInItsPlace << QByteArray() << false
                                           << "settings cannot be remembered" << false;
    }

    // Whatever the file, the device loads as it would without one and is
    // never written to; only a whole file whose values differ is offered.
    void rememberedFile()
    {
        QFETCH(Folder, folder);
        QFETCH(QByteArray, file);
        QFETCH(bool, offered);
        QFETCH(QString, warning);
        QFETCH(bool, keepsDeviceValues);

        if (folder == Folder::FileInItsPlace) {
            // Root writes through any permission; a file where the folder
            // should be stops it.
            QFile blocker(config.filePath(QStringLiteral("devices")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        if (!file.isNull())
            QVERIFY(writeFile(file));

        QVERIFY(load());
        QCOMPARE(memory->isOffered(), offered);
        QCOMPARE(memory->offerDate().isEmpty(), !offered);
        QCOMPARE(rig.errorMsg(), QString());
        const QStringList warned = warnings();
        if (warning.isEmpty())
            QCOMPARE(warned, QStringList());
        else
            QVERIFY2(warned.size() == 1 && warned.first().contains(warning),
                     qPrintable(warned.join('\n')));

        // A change confirmed by the device is kept, where it can be, once
        // the offer (if any) is answered; still nothing said twice.
        rig.device().setConfSpeedV(70);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(28), 70, 3000);
        if (keepsDeviceValues)
            QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factoryWith({{28, 70}}), 3000);
        else if (offered)
            QCOMPARE(valuesIn(filePath()), factoryWith({{27, 80}, {29, 3}}));
        else
            QVERIFY(!QFile::exists(filePath()));
        QCOMPARE(sets(), QStringList{"set 28 70"});
        QCOMPARE(warnings(), warned);
    }

    // A press writes each differing value through the normal "set", and the
    // page then shows what the device holds; the file follows.
    void restoreWritesTheDifferingValues()
    {
        QVERIFY(writeFile(keptFile({{27, 80}, {29, 3}})));
        QVERIFY(load());
        QVERIFY(memory->isOffered());
        QSignalSpy offer(memory.get(), &SettingsMemory::offerChanged);
        QSignalSpy shownH(&rig.device(), &Device::confSpeedHChanged);

        memory->restore();
        QCOMPARE(offer.size(), 1);
        QVERIFY(!memory->isOffered());
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(27), 80, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(29), 3, 3000);
        QCOMPARE(sets(), (QStringList{"set 27 80", "set 29 3"}));
        // Read back: the page is told the device's value.
        QTRY_VERIFY_WITH_TIMEOUT(shownH.size() >= 1, 3000);
        QCOMPARE(rig.device().confSpeedH(), 80);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confTremor(), 3, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factoryWith({{27, 80}, {29, 3}}), 3000);
        QCOMPARE(rig.errorMsg(), QString());
    }

    // A refused restore is reported as any refused change is, and the page
    // shows what the device kept; the file keeps the tuning, to be offered
    // again, rather than the device's values.
    void refusedRestoreShowsTheDevicesValue()
    {
        QVERIFY(writeFile(keptFile({{27, 80}})));
        QVERIFY(load(
            Scenario().vuno(WindowRig::vunoAddress).commandFault("set 27 .*", {{"status", 7}})));
        QVERIFY(memory->isOffered());
        memory->restore();
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(), QStringLiteral("Received error code from vuno 7"),
                                  3000);
        QCOMPARE(deviceSetting(27), 50);
        QTRY_COMPARE_WITH_TIMEOUT(rig.device().confSpeedH(), 50, 3000);
        QTest::qWait(1000);
        QCOMPARE(valuesIn(filePath()), factoryWith({{27, 80}}));
    }

    void dismissKeepsTheDevicesValues()
    {
        QVERIFY(writeFile(keptFile({{27, 80}, {29, 3}})));
        QVERIFY(load());
        QVERIFY(memory->isOffered());
        memory->dismiss();
        QVERIFY(!memory->isOffered());
        QCOMPARE(valuesIn(filePath()), factory);
        QCOMPARE(sets(), QStringList());
        QCOMPARE(deviceSetting(27), 50);
    }

    // While offered, the file is the offer: a change made meanwhile does not
    // overwrite it, so a lost link brings the same offer back.
    void offerSurvivesALostLink()
    {
        QVERIFY(writeFile(keptFile({{27, 80}})));
        QVERIFY(load());
        QVERIFY(memory->isOffered());
        rig.device().setConfSpeedV(70);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(28), 70, 3000);
        QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        QTRY_VERIFY_WITH_TIMEOUT(!memory->isOffered(), 5000);
        QCOMPARE(valuesIn(filePath()), factoryWith({{27, 80}}));
        rig.clickBanner();
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().isLoadDone(), loadMs);
        QVERIFY(memory->isOffered());
    }

    // A change the device never answers is not kept: only values read from
    // the device or confirmed by it are.
    void unansweredChangeIsNotKept()
    {
        QVERIFY(load(Scenario()
                         .vuno(WindowRig::vunoAddress)
                         .commandFault("set 28 .*", {{"noReply", true}})));
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factory, 3000);
        rig.device().setConfSpeedV(70);
        QTRY_COMPARE_WITH_TIMEOUT(rig.errorMsg(),
                                  QStringLiteral("Update error, is Vuno connected?"), 5000);
        QCOMPARE(valuesIn(filePath()), factory);
    }
};

QTEST_MAIN(SettingsMemoryTest)
#include "tst_settingsmemory.moc"
