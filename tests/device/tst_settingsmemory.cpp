#include "app/signalrelay.h"
#include "device/settingsmemory.h"
#include "model/vunofirmware.h"
#include "smalldisk.h"
#include "windowrig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// A full load takes one discovery run (2 s) and an exchange a setting.
constexpr int loadMs = 10000;

// The emulated device's factory values, by protocol id.
const QMap<int, int> factory = VunoFirmware::factorySettings();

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

// What a remembered file says of its unit.
RememberedUnit unitIn(const QString &path)
{
    return RememberedFile::read(path).unit;
}

QMap<int, int> factoryWith(const QMap<int, int> &changes)
{
    QMap<int, int> values = factory;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values[it.key()] = it.value();
    return values;
}

enum class Folder { Plain, FileInItsPlace };

using Values = QMap<int, int>;

} // namespace

Q_DECLARE_METATYPE(Folder)

enum class CutOff { LinkDrop, Close };
Q_DECLARE_METATYPE(CutOff)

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
    bool load(const Scenario &scenario = Scenario().vuno(WindowRig::vunoAddress),
              const QString &folder = QString())
    {
        if (!rig.start(scenario))
            return false;
        memory = std::make_unique<SettingsMemory>(rig.device(),
                                                  folder.isEmpty() ? config.path() : folder);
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

    void unitUseIsRemembered_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: none
        QTest::addColumn<Values>("kept");
        QTest::newRow("first load") << QByteArray() << factory;
        // Not answered yet: the offered values stay in the file.
        QTest::newRow("offer pending") << keptFile({{27, 80}}) << factoryWith({{27, 80}});
    }

    // The unit's last use and battery reading are written at its load and
    // with each new reading, beside the settings the file holds.
    void unitUseIsRemembered()
    {
        QFETCH(QByteArray, file);
        QFETCH(Values, kept);
        if (!file.isNull())
            QVERIFY(writeFile(file));
        // The file keeps whole seconds.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY(load(Scenario().vuno(WindowRig::vunoAddress).batteryLevel(62)));
        QTRY_COMPARE_WITH_TIMEOUT(unitIn(filePath()).battery, std::optional<int>(62), 3000);
        const QDateTime used = unitIn(filePath()).lastUsed;
        QVERIFY2(used >= before && used <= QDateTime::currentDateTimeUtc(),
                 qPrintable(used.toString(Qt::ISODate)));
        QCOMPARE(valuesIn(filePath()), kept);

        const QString levelUuid = QStringLiteral("00002a19-0000-1000-8000-00805f9b34fb");
        QVERIFY(rig.stack().waitForLog("start-notify", {{"characteristic", levelUuid}}, 3000));
        QCOMPARE(rig.stack().setBatteryLevel(WindowRig::vunoAddress, QByteArray(1, char(40))),
                 true);
        QTRY_COMPARE_WITH_TIMEOUT(unitIn(filePath()).battery, std::optional<int>(40), 3000);
        QCOMPARE(valuesIn(filePath()), kept);
        QCOMPARE(memory->isOffered(), !file.isNull());
        QCOMPARE(warnings(), QStringList());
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
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.errorMsg(),
            QStringLiteral(
                "The Vuno X did not take the new horizontal speed setting; it stays at 50."),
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

    // A file that is not ours at all is moved aside (one copy) before the
    // device's values replace it, and the log says where.
    void unreadableFileIsKeptAside()
    {
        const QByteArray damaged = keptFile({{27, 80}}).left(40);
        QVERIFY(writeFile(damaged));
        QVERIFY(load());
        QVERIFY(!memory->isOffered());
        const QString aside = filePath() + QStringLiteral(".unreadable");
        QFile copy(aside);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), damaged);
        QVERIFY2(warnings().size() == 1 && warnings().first().contains("moved to " + aside),
                 qPrintable(warnings().join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factory, 3000);
    }

    // One bad value costs only that value: the others are offered and
    // restored.
    void oneBadValueKeepsTheOthers()
    {
        QVERIFY(writeFile(keptFile({{27, 9999}, {29, 3}})));
        QVERIFY(load());
        QVERIFY(memory->isOffered());
        QVERIFY2(warnings().size() == 1 && warnings().first().contains("confSpeedH"),
                 qPrintable(warnings().join('\n')));
        memory->restore();
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factoryWith({{29, 3}}), 3000);
        QCOMPARE(sets(), QStringList{"set 29 3"});
        QCOMPARE(rig.device().confSpeedH(), 50);
    }

    // A full disk (a small tmpfs as the configuration folder) fails the
    // save: the good file stays and the failure is logged.
    void fullDiskKeepsTheGoodFile()
    {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP("no tmpfs could be mounted (the test needs root)");
        QVERIFY(load(Scenario().vuno(WindowRig::vunoAddress), disk.path()));
        const QString path = RememberedFile::path(disk.path(), WindowRig::vunoAddress);
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(path), factory, 3000);
        QVERIFY(disk.fill());
        rig.device().setConfSpeedV(70);
        QTRY_COMPARE_WITH_TIMEOUT(warnings().size(), 1, 3000);
        QVERIFY2(warnings().first().contains("No space left on device"),
                 qPrintable(warnings().first()));
        QCOMPARE(deviceSetting(28), 70);
        QCOMPARE(valuesIn(path), factory);
    }

    void restoreCutOff_data()
    {
        QTest::addColumn<CutOff>("cutOff");
        QTest::newRow("link drop") << CutOff::LinkDrop;
        QTest::newRow("close") << CutOff::Close;
    }

    // A restore cut off after some of its values were confirmed leaves the
    // file as it was, so the same values are offered again, and nothing
    // writes the device's factory values back.
    void restoreCutOff()
    {
        QFETCH(CutOff, cutOff);
        const QMap<int, int> tuned = {{27, 80}, {29, 3}, {30, 20}};
        QVERIFY(writeFile(keptFile(tuned)));
        // The second value's write is cut off: by the link going, or it is
        // never answered before the window closes.
        const QJsonObject cut =
            cutOff == CutOff::LinkDrop
                ? QJsonObject{{"ackDelayMs", -1}, {"dropLinkAfterMs", 300}, {"times", 1}}
                : QJsonObject{{"noReply", true}, {"times", 1}};
        QVERIFY(load(Scenario().vuno(WindowRig::vunoAddress).commandFault("set 29 .*", cut)));
        QVERIFY(memory->isOffered());
        memory->restore();
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(27), 80, 3000);
        if (cutOff == CutOff::Close) {
            QTest::qWait(200);
            memory->saveBeforeExit(2000);
            memory.reset();
            memory = std::make_unique<SettingsMemory>(rig.device(), config.path());
            QVERIFY(rig.stack().dropLink(WindowRig::vunoAddress));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device().isLoadDone(), 5000);
        QCOMPARE(valuesIn(filePath()), factoryWith(tuned));

        rig.clickBanner();
        QTRY_VERIFY_WITH_TIMEOUT(rig.device().isLoadDone(), loadMs);
        QVERIFY(memory->isOffered());
        memory->restore();
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factoryWith(tuned), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(29), 3, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(30), 20, 3000);
        for (const QString &set : sets())
            QVERIFY2(!set.endsWith(" 50") && set != "set 29 0", qPrintable(sets().join(", ")));
    }

    void exitDuringTheSaveDelay_data()
    {
        QTest::addColumn<QJsonObject>("fault"); // on the change's "set"
        QTest::addColumn<bool>("kept");
        // Its answer comes after the exit began: waited for.
        QTest::newRow("answer on its way") << QJsonObject{{"ackDelayMs", 300}} << true;
        QTest::newRow("never answered") << QJsonObject{{"noReply", true}} << false;
    }

    // A close right after a change saves it once the device confirmed it,
    // within a bound, and never saves one it did not confirm.
    void exitDuringTheSaveDelay()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, kept);
        QVERIFY(load(Scenario().vuno(WindowRig::vunoAddress).commandFault("set 28 .*", fault)));
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factory, 3000);
        rig.device().setConfSpeedV(70);
        QElapsedTimer waited;
        waited.start();
        memory->saveBeforeExit(2000);
        QVERIFY(waited.elapsed() < 2500);
        memory.reset();
        QCOMPARE(valuesIn(filePath()), kept ? factoryWith({{28, 70}}) : factory);
    }

    // SIGTERM in the 500 ms before a confirmed change is written quits the
    // event loop as a close does, and the change is saved.
    void sigtermDuringTheSaveDelay()
    {
        QVERIFY(load());
        QTRY_COMPARE_WITH_TIMEOUT(valuesIn(filePath()), factory, 3000);
        QSignalSpy confirmed(&rig.device(), &Device::settingConfirmed);
        rig.device().setConfSpeedV(70);
        QVERIFY(confirmed.wait(2000));
        const SignalRelay relay;
        QObject::connect(&relay, &SignalRelay::received, qApp, &QCoreApplication::quit);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QCOMPARE(QCoreApplication::exec(), 0);
        memory->saveBeforeExit(2000);
        QCOMPARE(valuesIn(filePath()), factoryWith({{28, 70}}));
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
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.errorMsg(),
            QStringLiteral("The Vuno X did not confirm the new vertical speed setting; the page "
                           "shows 50, the value it last confirmed."),
            5000);
        QCOMPARE(valuesIn(filePath()), factory);
    }
};

QTEST_MAIN(SettingsMemoryTest)
#include "tst_settingsmemory.moc"
