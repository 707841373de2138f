/*
 * Tunes two settings in the real window, has a factory reset wipe them on the emulated device, and
 * checks that one key press in a reopened window brings them back. The test slot opens the window,
 * changes a speed and the buzzer, closes it, runs the reset as a separate process and opens the
 * window again. The emulated stack and the temporary settings folder outlive both windows and
 * carry the state between them. Both must be set up before the first window opens.
 */
#include "device/device.h"
#include "device/settingsmemory.h"
#include "emulatedstack.h"
#include "windowclick.h"

#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <memory>

namespace {

const QString vunoAddress = QStringLiteral("F4:12:FA:6C:3B:01");

// A file that is missing or cannot be opened reads as empty, so a poll that comes before the first
// save just tries again.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A wearer's tuning survives a factory reset: the real window, backend and
// memory against the emulated device, and the program's console mode for the
// reset in between.
class RestoreEndToEndTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    EmulatedStack stack;
    // Declared in order of dependence: members are destroyed in reverse, so even after a failed
    // check the engine goes before the memory and device its window points to.
    std::unique_ptr<Device> device;
    std::unique_ptr<SettingsMemory> memory;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Belongs to the engine, so it dangles once the engine is reset.
    QQuickWindow *window = nullptr;

    // As the program opens its window.
    void openWindow()
    {
        device = std::make_unique<Device>();
        memory = std::make_unique<SettingsMemory>(*device);
        engine = std::make_unique<QQmlApplicationEngine>();
        // Must come before load(), which creates the root object with these values. They are raw
        // pointers: device and memory have to outlive the engine.
        engine->setInitialProperties(
            {{QStringLiteral("device"), QVariant::fromValue(device.get())},
             {QStringLiteral("memory"), QVariant::fromValue(memory.get())}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(item("settingsColumn")->isVisible(), 10000);
        // A person clicks what a drawn frame shows: the rows laid out.
        QVERIFY(QQuickTest::qWaitForPolish(window));
    }

    void closeWindow()
    {
        // The window goes first because it points to the other two, then the memory, which was
        // built on a reference to the device.
        engine.reset();
        memory.reset();
        device.reset();
        window = nullptr;
    }

    QQuickItem *item(const char *name) const
    {
        // Searches the whole object tree by objectName. A miss aborts the run, so callers use the
        // result without a null check.
        auto *found = window->findChild<QQuickItem *>(name);
        if (!found)
            qFatal("no item %s", name);
        return found;
    }

    // -1 means the stack has no such setting; it equals none of the values compared below.
    int deviceSetting(int id) { return stack.setting(vunoAddress, id).value_or(-1); }

    QString rememberedPath() const
    {
        return RememberedFile::path(SettingsMemory::defaultFolder(), vunoAddress);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("Drav"));
        QCoreApplication::setApplicationName(QStringLiteral(VUNO_APP_ID));
        // Stops the run before anything is saved if the folder is not the temporary one, which
        // keeps the user's own remembered settings out of the test.
        QVERIFY(SettingsMemory::defaultFolder().startsWith(config.path()));
        QVERIFY2(stack.start(Scenario().vuno(vunoAddress)), qPrintable(stack.errorString()));
        QVERIFY(stack.useInThisProcess());
    }

    void tuningSurvivesAFactoryReset()
    {
        openWindow();
        QVERIFY(!item("restoreOffer")->isVisible());
        QCOMPARE(deviceSetting(27), 50);
        QCOMPARE(deviceSetting(31), 1);

        // The wearer's tuning: a faster horizontal pointer, no buzzer.
        click(window, item("speedHSlider"), 0.8);
        // The exact value depends on the slider's geometry, so anything above 60 counts as moved
        // away from 50, and what the device then holds becomes the reference.
        QTRY_VERIFY_WITH_TIMEOUT(deviceSetting(27) > 60, 3000);
        const int tunedSpeed = deviceSetting(27);
        click(window, item("buzzerRow")->findChild<QQuickItem *>("switch"));
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(31), 0, 3000);
        // The file may lag behind the device, so the window stays open until the last change is in
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(rememberedPath()).contains("\"confBuzzer\": 0"), 3000);
        // Compared again after the second opening: a page that wrote the tuning back unasked would
        // raise this count.
        const qsizetype setsBefore = stack.writes(vunoAddress).filter("set ").size();
        closeWindow();

        // The reset, from the console mode, which leaves the memory alone.
        const QByteArray remembered = contentOf(rememberedPath());
        QProcessEnvironment environment = stack.environment();
        // The same folder as the window's, so a reset that did change the memory would show in the
        // file compared below.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess reset;
        reset.setProcessEnvironment(environment);
        reset.start(QStringLiteral(VUNO_CONF_PATH), {QStringLiteral("x")});
        QVERIFY(reset.waitForFinished(30000));
        QCOMPARE(reset.exitCode(), 0);
        // The write is confirmed before the firmware has acted on it.
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(27), 50, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(31), 1, 5000);
        QCOMPARE(contentOf(rememberedPath()), remembered);

        // The window again: the device has its factory values, and the page
        // offers the tuning back; nothing is written until it is pressed.
        openWindow();
        QQuickItem *restore = item("restoreButton");
        QVERIFY(item("restoreOffer")->isVisible());
        QVERIFY(restore->property("text").toString().startsWith("Restore the settings from "));
        QCOMPARE(stack.writes(vunoAddress).filter("set ").size(), setsBefore);
        // Return goes to whichever item has focus, so the key has to wait until the button has it.
        QTRY_VERIFY(restore->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(27), tunedSpeed, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(deviceSetting(31), 0, 3000);
        QVERIFY(!item("restoreOffer")->isVisible());
        // The device alone is not enough: slider and switch must show the restored values too.
        QTRY_COMPARE_WITH_TIMEOUT(item("speedHSlider")->property("value").toInt(), tunedSpeed,
                                  3000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !item("buzzerRow")->findChild<QQuickItem *>("switch")->property("checked").toBool(),
            3000);
        QVERIFY(!item("errorBanner")->isVisible());
        closeWindow();
    }
};

QTEST_MAIN(RestoreEndToEndTest)
#include "tst_restore_e2e.moc"
