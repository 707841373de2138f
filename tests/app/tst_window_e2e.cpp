#include "device/device.h"
#include "device/pageundo.h"
#include "emulatedstack.h"
#include "windowclick.h"

#include <QAccessible>
#include <QFileInfo>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

const QString vunoAddress = QStringLiteral("F4:12:FA:6C:3B:01");

} // namespace

// The real window and the real backend against the emulated device, used
// the way a person would: look, click, toggle, recover from a lost link.
class WindowEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(stack.start(Scenario()
                                 .vuno(vunoAddress)
                                 .setting(27, 20)
                                 .setting(31, 1)
                                 .setting(35, 1)
                                 .batteryLevel(64)
                                 .firmwareRevision(QStringLiteral("2.0.1"))
                                 .linkInterval(30)),
                 qPrintable(stack.errorString()));
        QAccessible::setActive(true);
        QVERIFY(stack.useInThisProcess());
        device = std::make_unique<Device>();
        undo = std::make_unique<PageUndo>(*device);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties(
            {{QStringLiteral("device"), QVariant::fromValue(device.get())},
             {QStringLiteral("battery"), QVariant::fromValue(device->batteryState())},
             {QStringLiteral("undo"), QVariant::fromValue(undo.get())}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void settingsAppearOnceLoaded()
    {
        QQuickItem *column = item("settingsColumn");
        QTRY_VERIFY_WITH_TIMEOUT(column->isVisible(), 10000);
        QCOMPARE(item("speedHSlider")->property("value").toInt(), 20);
        QVERIFY(!item("busyIndicator")->isVisible());
        QVERIFY(!item("errorBanner")->isVisible());
    }

    // The level and firmware from the device's own services, as a screen
    // reader hears them; a new level from the device turns to the warning.
    void batteryShownAndFollowed()
    {
        // Built when its level is first known.
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QQuickItem *>("battery"), 3000);
        QQuickItem *battery = item("battery");
        QTRY_VERIFY_WITH_TIMEOUT(battery->isVisible(), 3000);
        QCOMPARE(item("batteryText")->property("text").toString(), QStringLiteral("64%"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(battery);
        QVERIFY(iface);
        QTRY_COMPARE_WITH_TIMEOUT(iface->text(QAccessible::Description),
                                  QStringLiteral("Firmware version 2.0.1"), 3000);
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("Battery 64 percent. Firmware version 2.0.1"));
        QVERIFY(!item("batteryText")->property("font").value<QFont>().bold());

        QVERIFY(stack.waitForLog("start-notify",
                                 {{"characteristic", "00002a19-0000-1000-8000-00805f9b34fb"}}));
        QCOMPARE(stack.setBatteryLevel(vunoAddress, QByteArray(1, char(10))), true);
        QTRY_COMPARE_WITH_TIMEOUT(item("batteryText")->property("text").toString(),
                                  QStringLiteral("Battery low: 10 %"), 3000);
        QVERIFY(iface->text(QAccessible::Description).startsWith(QLatin1String("Battery low")));
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("Battery 10 percent. ") + iface->text(QAccessible::Description));
        QVERIFY(item("batteryText")->property("font").value<QFont>().bold());
    }

    void clickingTheSliderTrackWritesTheDevice()
    {
        QQuickItem *slider = item("speedHSlider");
        click(window, slider, 0.8);
        QTRY_VERIFY_WITH_TIMEOUT(lastSet().startsWith("set 27 "), 3000);
        const int sent = lastSet().section(' ', 2).toInt();
        QVERIFY2(sent > 60 && sent < 100, qPrintable(lastSet()));
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 27).value_or(-1), sent, 3000);
        QCOMPARE(device->property("confSpeedH").toInt(), sent);
    }

    // A drag at 60 moves a second: the link has room for a third of them,
    // and the device ends at the value where the hand stopped.
    void draggingTheSliderFollowsTheHand()
    {
        QQuickItem *slider = item("speedHSlider");
        const qreal handleWidth = slider->property("handle").value<QQuickItem *>()->width();
        const auto pointFor = [&](qreal value) {
            const qreal x = handleWidth / 2 + (value + 0.3) / 100 * (slider->width() - handleWidth);
            return slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint();
        };
        const int from = slider->property("value").toInt();
        const qsizetype setsBefore = stack.writes(vunoAddress).filter("set 27").size();
        QTest::mousePress(window, Qt::LeftButton, {}, pointFor(from));
        const int moves = 40;
        for (int step = 1; step <= moves; ++step)
            QTest::mouseMove(window, pointFor(from - step), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointFor(from - moves));
        const int to = from - moves;
        QCOMPARE(slider->property("value").toInt(), to);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 27).value_or(-1), to, 3000);
        QCOMPARE(lastSet(), QStringLiteral("set 27 %1").arg(to));
        const qsizetype sets = stack.writes(vunoAddress).filter("set 27").size() - setsBefore;
        QVERIFY2(sets <= moves / 2, qPrintable(QString::number(sets)));
        QCOMPARE(device->property("confSpeedH").toInt(), to);
        QVERIFY(!device->property("dragging").toBool());
    }

    void togglingTheBuzzerWritesTheDevice()
    {
        QQuickItem *toggle = item("buzzerRow")->findChild<QQuickItem *>("switch");
        QVERIFY(toggle);
        click(window, toggle);
        QTRY_COMPARE_WITH_TIMEOUT(lastSet(), QStringLiteral("set 31 0"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 31).value_or(-1), 0, 3000);
        QTest::qWait(1200); // past the reply timeout: no error shown
        QVERIFY(!item("errorBanner")->isVisible());
    }

    // A whole drag is taken back by one Ctrl+Z; the side switch by the Undo
    // control, named for what it takes back. Each undo is a write the
    // device takes, and the control shows it.
    void undoByKeyAndByTheControl()
    {
        QQuickItem *slider = item("speedHSlider");
        scrollIntoView(window, slider);
        const int before = stack.setting(vunoAddress, 27).value_or(-1);
        const qsizetype setsBefore = stack.writes(vunoAddress).filter("set 27").size();
        const int y = int(slider->height() / 2);
        QTest::mousePress(window, Qt::LeftButton, {},
                          slider->mapToScene(QPointF(slider->width() * 0.2, y)).toPoint());
        for (qreal fx = 0.25; fx <= 0.5; fx += 0.05)
            QTest::mouseMove(window,
                             slider->mapToScene(QPointF(slider->width() * fx, y)).toPoint());
        QTest::mouseRelease(window, Qt::LeftButton, {},
                            slider->mapToScene(QPointF(slider->width() * 0.5, y)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(stack.writes(vunoAddress).filter("set 27").size() > setsBefore + 1,
                                 3000);
        const int dragged = slider->property("value").toInt();
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 27).value_or(-1), dragged, 3000);

        slider->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 27).value_or(-1), before, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(slider->property("value").toInt(), before, 3000);

        QQuickItem *side = item("positionSwitch");
        click(window, side);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 35).value_or(-1), 0, 3000);
        QQuickItem *undoControl = item("undoItem")->childItems().value(0);
        QVERIFY(undoControl);
        QTRY_VERIFY_WITH_TIMEOUT(undoControl->isVisible(), 3000);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(undoControl);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Undo usage side left"));
        click(window, undoControl);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 35).value_or(-1), 1, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(side->property("checked").toBool(), 3000);
        // Back at the loaded values of these two, the slider's undone drag
        // is the one step left: the buzzer toggled before it.
        QCOMPARE(undo->undoText(), QStringLiteral("Undo buzzer off"));
        QVERIFY(!item("errorBanner")->isVisible());
    }

    void lostLinkShowsBannerAndClickReconnects()
    {
        QVERIFY(stack.dropLink(vunoAddress));
        QQuickItem *banner = item("errorBanner");
        QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible(), 5000);
        QCOMPARE(item("errorText")->property("text").toString(), QStringLiteral("Disconnected"));
        QVERIFY(!item("settingsColumn")->isVisible());
        // The window will search again by itself, 3 s after the loss; the
        // banner says when.
        QQuickItem *countdown = item("searchCountdown");
        QVERIFY(countdown->isVisible());
        QVERIFY2(QRegularExpression("^Searching again in [1-3] s$")
                     .match(countdown->property("text").toString())
                     .hasMatch(),
                 qPrintable(countdown->property("text").toString()));
        QVERIFY(!item("battery")->isVisible());

        click(window, banner);
        QVERIFY(!banner->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(item("settingsColumn")->isVisible(), 10000);
        // The values the device now holds, read afresh.
        QCOMPARE(device->property("confBuzzer").toBool(), false);
        QCOMPARE(item("buzzerRow")->findChild<QQuickItem *>("switch")->property("checked").toBool(),
                 false);
        QCOMPARE(stack.events("connect").size(), 2);
    }

    // Without a pointer: one arrow press sends one "set" that the device
    // keeps; after a lost link Tab reaches the banner and Return reconnects.
    void keyboardAloneAdjustsAndReconnects()
    {
        QQuickItem *slider = item("speedHSlider");
        const int before = slider->property("value").toInt();
        const qsizetype setsBefore = stack.writes(vunoAddress).filter("set").size();
        slider->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Right);
        const QString expected = QStringLiteral("set 27 %1").arg(before + 1);
        QTRY_COMPARE_WITH_TIMEOUT(lastSet(), expected, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(stack.setting(vunoAddress, 27).value_or(-1), before + 1, 3000);
        QCOMPARE(stack.writes(vunoAddress).filter("set").size(), setsBefore + 1);

        QVERIFY(stack.dropLink(vunoAddress));
        QQuickItem *banner = item("errorBanner");
        QTRY_VERIFY_WITH_TIMEOUT(banner->isVisible(), 5000);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), banner);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!banner->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(item("settingsColumn")->isVisible(), 10000);
        QCOMPARE(stack.events("connect").size(), 3);
    }

    // The program's own window as a desktop sees it, on an X server: its
    // class is the menu entry's StartupWMClass (which is also the entry's
    // id, the Wayland app id), and it carries an icon for the task switcher.
    void windowIdentifiesAsItsMenuEntry()
    {
        QSettings entry(QStringLiteral(VUNO_DESKTOP_FILE), QSettings::IniFormat);
        const QString wmClass =
            entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QCOMPARE(wmClass, QFileInfo(QStringLiteral(VUNO_DESKTOP_FILE)).completeBaseName());

        // Starts its own X server, which picks a free display and names it
        // once it accepts clients (two servers started at once by other
        // tests cannot take the same number), then waits for the window by
        // its title and reads what it set. Qt sends the class first and the
        // icon only once it has drawn the icon's sizes, so the wait is for
        // the icon: a slow build read just after the class had none yet.
        const QString script =
            QStringLiteral("ready=$(mktemp)\n"
                           "Xvfb -displayfd 5 -nolisten tcp -screen 0 640x480x24 5>\"$ready\" &"
                           " server=$!\n"
                           "for i in $(seq 200); do\n"
                           "  [ \"$(wc -l < \"$ready\")\" -ge 1 ] && break\n"
                           "  sleep 0.1\n"
                           "done\n"
                           "export DISPLAY=:$(head -n 1 \"$ready\")\n"
                           "\"$1\" & app=$!\n"
                           "for i in $(seq 100); do\n"
                           "  xprop -notype -name 'Drav Vuno X' -len 8 _NET_WM_ICON 2>/dev/null"
                           " | grep -q Icon && break\n"
                           "  sleep 0.1\n"
                           "done\n"
                           "xprop -notype -name 'Drav Vuno X' WM_CLASS\n"
                           "xprop -notype -name 'Drav Vuno X' -len 8 _NET_WM_ICON\n"
                           "kill $app; wait $app\n"
                           "kill $server; wait $server; rm -f \"$ready\"\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // No Bluetooth: what the window shows does not matter here.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QStringLiteral("unix:path=/nonexistent/vuno-test-bus"));
        QProcess x;
        x.setProcessEnvironment(environment);
        x.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"),
                                       QStringLiteral(VUNO_CONF_PATH)});
        QVERIFY(x.waitForFinished(60000));
        const QString out = QString::fromUtf8(x.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("WM_CLASS = \"vuno-conf\", \"%1\"\n").arg(wmClass)),
                 qPrintable(out + x.readAllStandardError()));
        // The size of the first icon the window offers.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("_NET_WM_ICON = \\s*Icon \\([1-9][0-9]* x [1-9][0-9]*\\)"))
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
    }

    void cleanupTestCase()
    {
        engine.reset();
        undo.reset();
        device.reset();
    }

private:
    QQuickItem *item(const char *name) const
    {
        auto *found = window->findChild<QQuickItem *>(name);
        if (!found)
            qFatal("no item %s", name);
        return found;
    }

    QString lastSet() const
    {
        const QStringList sets = stack.writes(vunoAddress).filter("set");
        return sets.isEmpty() ? QString() : sets.last();
    }

    EmulatedStack stack;
    std::unique_ptr<Device> device;
    std::unique_ptr<PageUndo> undo;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

QTEST_MAIN(WindowEndToEndTest)
#include "tst_window_e2e.moc"
