// The real window as a screen reader sees it: the accessible tree of the
// loaded page, walked in process from the window's own interface.

#include "app/translation.h"
#include "device/batterystate.h"
#include "fakedevice.h"
#include "protocol/settingstable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

const QVariantMap shownError{{"errorMsg", "Disconnected"}};
const QString delayOff =
    QStringLiteral("The delay is used only while the double-click assistant is on.");

// How a test names a control: its object name, or for the three on/off
// switches, which share one, the name of the row they are in.
QString controlKey(QObject *object)
{
    // The cast gives null both for a null object and for one that is not a Quick item; either
    // falls through to the last line.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item && object->objectName() == QLatin1String("switch")) {
        // Climbs the visual parents to the nearest one with a name, so the switch inside
        // gestureRow gets the key "gestureRow/switch".
        for (QQuickItem *row = item->parentItem(); row; row = row->parentItem()) {
            if (!row->objectName().isEmpty())
                return row->objectName() + QLatin1String("/switch");
        }
    }
    // An empty result means the node has no usable name, and collect() then leaves it out of the
    // map.
    return object ? object->objectName() : QString();
}

// Walks the tree depth first, adding an entry for each named node. The interface passed in must
// not be null, as it is used at once. If two nodes share a key, the one visited later replaces the
// earlier, which is why controlKey() has to tell the switches apart.
void collect(QAccessibleInterface *iface, QHash<QString, QAccessibleInterface *> &found)
{
    const QString key = controlKey(iface->object());
    if (!key.isEmpty())
        found.insert(key, iface);
    // The children of an unnamed node are still visited, so a named control is found however many
    // unnamed containers surround it.
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            collect(child, found);
    }
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    FakeDevice device;
    BatteryState battery;
    QTranslator translator;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Belongs to the engine, which deletes its root objects; never delete it here.
    QQuickWindow *window = nullptr;

    // Built anew on each call, so it shows the page as it is now rather than as it was before an
    // update. The interfaces belong to Qt's accessibility cache, and callers must not delete them.
    QHash<QString, QAccessibleInterface *> tree()
    {
        QHash<QString, QAccessibleInterface *> found;
        collect(QAccessible::queryAccessibleInterface(window), found);
        return found;
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        // The English catalogue renames some labels, which shows that the
        // names follow the translated text on screen.
        selectTranslation(translator, *qApp, {QStringLiteral("en")});
        device.update(FakeDevice::loadedSample());
        device.update(shownError);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({{QStringLiteral("device"), QVariant::fromValue(&device)},
                                      {QStringLiteral("battery"), QVariant::fromValue(&battery)}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("checked"); // "on", "off"; empty: not a switch

        const QString doubleClick = "The double-click assistant helps you perform a double-click "
                                    "more easily by stopping the cursor after the first click.";
        QTest::newRow("horizontal speed")
            << "speedHSlider" << QAccessible::Slider << "Horizontal speed"
            << "Horizontal pointer speed From Min to Max." << QString();
        QTest::newRow("vertical speed") << "speedVSlider" << QAccessible::Slider << "Vertical speed"
                                        << "Vertical pointer speed From Min to Max." << QString();
        QTest::newRow("tremor") << "tremorSlider" << QAccessible::Slider << "Tremor filter: Medium"
                                << "The tremor filter reduces unwanted pointer movement caused "
                                   "by shaking. From Off to Max."
                                << QString();
        QTest::newRow("gestures") << "gestureRow/switch" << QAccessible::CheckBox << "Gestures"
                                  << "Commonly used mouse features can be activated by gestures "
                                     "hands free."
                                  << "on";
        // Neither side is "on": the button is named by the side it is set to.
        QTest::newRow("wearing side")
            << "positionSwitch" << QAccessible::Button << "Wearing side: Left"
            << "Which side of your head Vuno X is worn. Press for the other side." << QString();
        QTest::newRow("double-click assistant") << "doubleClickRow/switch" << QAccessible::CheckBox
                                                << "Double-click assistant" << doubleClick << "off";
        // The sample's assistant is off: the delay says why it does nothing.
        QTest::newRow("double-click delay")
            << "doubleClickSlider" << QAccessible::Slider << "Double-click delay"
            << delayOff + " " + doubleClick + " From Short to Long." << QString();
        QTest::newRow("buzzer") << "buzzerRow/switch" << QAccessible::CheckBox << "Buzzer"
                                << "The mouse has a buzzer that plays notification sounds to "
                                   "assist you in using the device."
                                << "on";
        QTest::newRow("performance")
            << "powerSlider" << QAccessible::Slider << "Performance: Balanced"
            << "Performance mode chooses between the best performance and the longest battery "
               "life. From Best performance to Best battery life."
            << QString();
        // Over the loaded page the banner's press tries the change again.
        QTest::newRow("banner") << "errorBanner" << QAccessible::Button << "Disconnected"
                                << "Press to try again." << QString();
        QTest::newRow("banner text")
            << "errorText" << QAccessible::AlertMessage << "Disconnected" << QString() << QString();
    }

    // Runs once for each row and does not reset the device, so it must stay ahead of the tests
    // that do; Qt Test runs the slots in the order of their declaration.
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, checked);

        QAccessibleInterface *iface = tree().value(control);
        QVERIFY2(iface, "not in the accessible tree");
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        const QAccessible::State state = iface->state();
        QVERIFY(!state.invisible);
        // Every control in the table must be reachable by keyboard; the alert text is the one
        // exception.
        QCOMPARE(bool(state.focusable), role != QAccessible::AlertMessage);
        // An empty column means the control must be neither checkable nor checked, so sliders and
        // the banner are held to that too.
        QCOMPARE(bool(state.checkable), !checked.isEmpty());
        QCOMPARE(bool(state.checked), checked == QLatin1String("on"));
        // The size is only logged, as a table row for reading; no check depends on it.
        const QSize size = iface->rect().size();
        qInfo().noquote() << QStringLiteral("| %1 | %2 | %3 | %4 | %5x%6 |")
                                 .arg(control)
                                 .arg(int(role))
                                 .arg(name, description)
                                 .arg(size.width())
                                 .arg(size.height());
    }

    // The delay slider does nothing while the assistant is off: it is
    // disabled then, and says why, on the page and to a screen reader (Qt
    // 6.4 gives a disabled item no disabled state to tell).
    void delaySaysWhyItIsOff_data()
    {
        QTest::addColumn<bool>("assistantOn");
        QTest::newRow("assistant off") << false;
        QTest::newRow("assistant on") << true;
    }

    void delaySaysWhyItIsOff()
    {
        QFETCH(bool, assistantOn);
        device.reset();
        device.update(FakeDevice::loadedSample());
        device.update({{"confDoubleClickEnabled", assistantOn}});
        QAccessibleInterface *slider = tree().value(QStringLiteral("doubleClickSlider"));
        QVERIFY(slider);
        QCOMPARE(qobject_cast<QQuickItem *>(slider->object())->isEnabled(), assistantOn);
        QCOMPARE(slider->text(QAccessible::Description).startsWith(delayOff), !assistantOn);
        auto *note = window->findChild<QQuickItem *>(QStringLiteral("doubleClickOffNote"));
        QVERIFY(note);
        QCOMPARE(note->isVisible(), !assistantOn);
        QCOMPARE(note->property("text").toString(), delayOff);
    }

    // The banner is pressed through its accessible action as by a click.
    // With the device loaded there is nothing to search for: the press tries
    // the change again; otherwise it searches.
    void bannerPress_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("loaded") << true << QStringList{"tryAgain()"};
        QTest::newRow("not loaded")
            << false << QStringList({"errorMsg=", "startDeviceDiscovery()"});
    }

    void bannerPress()
    {
        QFETCH(bool, loaded);
        QFETCH(QStringList, calls);
        device.reset();
        if (loaded)
            device.update(FakeDevice::loadedSample());
        device.update(shownError);
        QAccessibleInterface *banner = tree().value(QStringLiteral("errorBanner"));
        QVERIFY(banner);
        QAccessibleActionInterface *actions = banner->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(device.writes(), calls);
    }

    // The banner shows when the window searches again, but its accessible
    // name stays the message: the countdown's line is left out of the tree,
    // so the passing seconds change nothing a screen reader is given (that
    // Orca says nothing more is checked by `orca.speech`, which runs without
    // a screen's accessibility events here). The search keeps the
    // countdown's line, so the banner, a target to press, neither shrinks
    // nor moves.
    void countdownIsNotAnnounced()
    {
        device.reset();
        device.update(shownError);
        device.update({{"searchAgainIn", 10}});
        auto *countdown = window->findChild<QQuickItem *>(QStringLiteral("searchCountdown"));
        QVERIFY(countdown);
        QTRY_VERIFY(countdown->isVisible());
        QCOMPARE(countdown->property("text").toString(), QStringLiteral("Searching again in 10 s"));

        for (int seconds = 9; seconds > 0; --seconds)
            device.update({{"searchAgainIn", seconds}});
        QCoreApplication::processEvents();
        QCOMPARE(countdown->property("text").toString(), QStringLiteral("Searching again in 1 s"));
        auto *bannerItem = window->findChild<QQuickItem *>(QStringLiteral("errorBanner"));
        QVERIFY(bannerItem);
        // A frame made now: the positioners have placed everything by its end.
        window->grabWindow();
        const QRectF counting = bannerItem->mapRectToScene(bannerItem->boundingRect());
        device.update({{"searchAgainIn", -1}, {"scanning", true}});
        QCoreApplication::processEvents();
        QVERIFY(countdown->isVisible());
        QCOMPARE(countdown->property("text").toString(), QStringLiteral("Searching…"));
        window->grabWindow();
        QCOMPARE(bannerItem->mapRectToScene(bannerItem->boundingRect()), counting);
        QVERIFY(!tree().contains(QStringLiteral("searchCountdown")));
        QCOMPARE(tree().value(QStringLiteral("errorBanner"))->text(QAccessible::Name),
                 QStringLiteral("Disconnected"));
    }

    // A screen reader's increase and decrease move a slider as its keys do:
    // one whole step, written once.
    void sliderActionsStepAndWrite_data()
    {
        // The expected values follow from the settings in loadedSample(), so a change to that
        // sample changes them too.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");

        QTest::newRow("speed up") << "speedHSlider" << QAccessibleActionInterface::increaseAction()
                                  << "confSpeedH=63";
        QTest::newRow("speed down")
            << "speedVSlider" << QAccessibleActionInterface::decreaseAction() << "confSpeedV=44";
        QTest::newRow("tremor up")
            << "tremorSlider" << QAccessibleActionInterface::increaseAction() << "confTremor=3";
    }

    void sliderActionsStepAndWrite()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, written);

        device.reset();
        device.update(FakeDevice::loadedSample());
        QAccessibleInterface *slider = tree().value(control);
        QVERIFY(slider);
        QAccessibleActionInterface *actions = slider->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(action));
        actions->doAction(action);
        // Compares the whole log, so a second write of the same value fails the test as well.
        QCOMPARE(device.writes(), QStringList{written});
    }

    // The page shows one control per row of the settings list, in the
    // list's order: a setting added to the table and left off the page, or
    // shown at another place, fails here. The page's own choice (the
    // numbers) names no setting and is passed over.
    void oneControlPerSettingInPageOrder()
    {
        const SettingsModel &settings = *device.settingsModel();
        QStringList expected;
        for (int row = 0; row < settings.rowCount(); ++row)
            expected << settings.data(settings.index(row), SettingsModel::KeyRole).toString();
        const auto settingNamed = [&settings](const QString &name) {
            for (int row = 0; row < settings.rowCount(); ++row) {
                const QModelIndex index = settings.index(row);
                const QString label = settings.data(index, SettingsModel::LabelRole).toString();
                // A stepped slider or a side switch adds its value's word.
                if (name == label || name.startsWith(label + QStringLiteral(": ")))
                    return settings.data(index, SettingsModel::KeyRole).toString();
            }
            return QString();
        };
        QQuickItem *column = window->findChild<QQuickItem *>(QStringLiteral("settingsColumn"));
        QVERIFY(column);
        QStringList shown;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            const QAccessible::Role role = iface->role();
            auto *item = qobject_cast<QQuickItem *>(iface->object());
            const bool control = role == QAccessible::Slider || role == QAccessible::CheckBox ||
                                 role == QAccessible::Button;
            if (control && item && column->isAncestorOf(item)) {
                const QString key = settingNamed(iface->text(QAccessible::Name));
                if (!key.isEmpty())
                    shown << key;
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                if (QAccessibleInterface *child = iface->child(i))
                    walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window));
        QCOMPARE(shown, expected);
    }

    // A screen reader hears each slider's own range and step, the ones the
    // page offers for its setting.
    void sliderRangeIsTheTables_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Conf::Index>("setting");

        QTest::newRow("horizontal speed") << "speedHSlider" << Conf::SpeedH;
        QTest::newRow("vertical speed") << "speedVSlider" << Conf::SpeedV;
        QTest::newRow("tremor") << "tremorSlider" << Conf::Tremor;
        QTest::newRow("double-click delay") << "doubleClickSlider" << Conf::DoubleClick;
        QTest::newRow("performance") << "powerSlider" << Conf::PowerSave;
    }

    void sliderRangeIsTheTables()
    {
        QFETCH(QString, control);
        QFETCH(Conf::Index, setting);

        QAccessibleInterface *slider = tree().value(control);
        QVERIFY(slider);
        QAccessibleValueInterface *value = slider->valueInterface();
        QVERIFY(value);
        const Conf::Row &row = Conf::table[setting];
        QCOMPARE(value->minimumValue().toInt(), row.minimum);
        QCOMPARE(value->maximumValue().toInt(), row.maximum);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QCOMPARE(value->currentValue().toInt(), device.property(row.property).toInt());
    }

    // A screen reader's toggle or press flips a switch once and writes it.
    void switchActionsToggleAndWrite_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("checkedAfter");

        QTest::newRow("buzzer toggle")
            << "buzzerRow/switch" << QAccessibleActionInterface::toggleAction()
            << "confBuzzer=false" << false;
    }

    void switchActionsToggleAndWrite()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, written);
        QFETCH(bool, checkedAfter);

        device.reset();
        device.update(FakeDevice::loadedSample());
        QAccessibleInterface *toggle = tree().value(control);
        QVERIFY(toggle);
        toggle->actionInterface()->doAction(action);
        QCOMPARE(device.writes(), QStringList{written});
        // The same interface is asked again after the action, so the state it reports must follow
        // the switch.
        QCOMPARE(bool(toggle->state().checked), checkedAfter);
    }

    // Every control that Tab reaches on the loaded page, the banner and the
    // battery included, has a name of its own: a screen reader user tells
    // them apart by it alone.
    void everyControlHasItsOwnName()
    {
        device.reset();
        device.update(FakeDevice::loadedSample());
        device.update(shownError);
        battery.setLevel(64);
        QHash<QString, QString> controlByName;
        QStringList reached;
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            // What Tab reaches; labels beside the controls name them.
            const auto *item = qobject_cast<const QQuickItem *>(iface->object());
            if (item && item->activeFocusOnTab() && !iface->state().invisible) {
                const QString name = iface->text(QAccessible::Name);
                const QString control = controlKey(iface->object());
                reached.append(control);
                QVERIFY2(!name.isEmpty(), qPrintable(control + " has no name"));
                QVERIFY2(!controlByName.contains(name),
                         qPrintable(control + " and " + controlByName.value(name) + " are both " +
                                    name));
                controlByName.insert(name, control);
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                if (QAccessibleInterface *child = iface->child(i))
                    walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window));
        battery.clear();
        // All of them were looked at: the settings, the unit, the battery
        // and the banner.
        for (const char *control :
             {"speedHSlider", "speedVSlider", "tremorSlider", "gestureRow/switch", "positionSwitch",
              "doubleClickRow/switch", "doubleClickSlider", "buzzerRow/switch", "powerSlider",
              "unitText", "otherUnitsButton", "battery", "errorBanner"})
            QVERIFY2(reached.contains(QLatin1String(control)),
                     qPrintable(QLatin1String(control) +
                                " not reached; reached: " + reached.join(", ")));
    }

    // A stepped slider is named with what its value means, in its
    // captions' words, and the name follows the value as it moves, from
    // the device or from the screen reader's own steps.
    void steppedSliderNamedByItsValue_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("afterIncrease");

        QTest::newRow("tremor off") << "tremorSlider"
                                    << "confTremor" << 0 << "Tremor filter: Off"
                                    << "Tremor filter: Low";
        QTest::newRow("tremor low") << "tremorSlider"
                                    << "confTremor" << 1 << "Tremor filter: Low"
                                    << "Tremor filter: Medium";
        QTest::newRow("tremor high") << "tremorSlider"
                                     << "confTremor" << 3 << "Tremor filter: High"
                                     << "Tremor filter: Max";
        QTest::newRow("tremor max") << "tremorSlider"
                                    << "confTremor" << 4 << "Tremor filter: Max"
                                    << "Tremor filter: Max";
        QTest::newRow("performance best") << "powerSlider"
                                          << "confPowerSave" << 1 << "Performance: Best performance"
                                          << "Performance: Balanced";
        QTest::newRow("performance battery")
            << "powerSlider"
            << "confPowerSave" << 3 << "Performance: Best battery life"
            << "Performance: Best battery life";
        // A value the device should not hold shows at the nearer end, and
        // is named as that end.
        QTest::newRow("tremor above its range") << "tremorSlider"
                                                << "confTremor" << 9 << "Tremor filter: Max"
                                                << "Tremor filter: Max";
    }

    void steppedSliderNamedByItsValue()
    {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(QString, afterIncrease);

        device.reset();
        device.update(FakeDevice::loadedSample());
        device.update({{property, value}});
        QAccessibleInterface *slider = tree().value(control);
        QVERIFY(slider);
        QCOMPARE(slider->text(QAccessible::Name), name);
        slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(slider->text(QAccessible::Name), afterIncrease);
    }

    // The wearing side is a button named by the side it is set to; a press
    // sets the other side, writes it once, and the name says it.
    void wearingSideSaysItsSide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("nameAfter");

        QTest::newRow("left") << 0 << "Wearing side: Left"
                              << "confVerticalDirection=1"
                              << "Wearing side: Right";
        QTest::newRow("right") << 1 << "Wearing side: Right"
                               << "confVerticalDirection=0"
                               << "Wearing side: Left";
    }

    void wearingSideSaysItsSide()
    {
        QFETCH(int, side);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QString, nameAfter);

        device.reset();
        device.update(FakeDevice::loadedSample());
        device.update({{"confVerticalDirection", side}});
        QAccessibleInterface *button = tree().value(QStringLiteral("positionSwitch"));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(!button->state().checkable);
        QCOMPARE(button->text(QAccessible::Name), name);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(device.writes(), QStringList{written});
        QCOMPARE(button->text(QAccessible::Name), nameAfter);
        QVERIFY(!button->state().checked);
    }

    // The busy indicator says what the program is busy with, and is gone
    // from the tree's visible part once an error stops it.
    void busyIndicatorNamed()
    {
        device.reset();
        device.update({{"scanning", true}, {"showSpinner", true}});
        QAccessibleInterface *busy = tree().value(QStringLiteral("busyIndicator"));
        QVERIFY(busy);
        QVERIFY(!busy->state().invisible);
        QCOMPARE(busy->text(QAccessible::Name), QStringLiteral("Connecting to Vuno X"));
        // Only the message changes: scanning and showSpinner are still true, so the page itself
        // must hide the indicator when there is an error. The interface found earlier is reused,
        // which tests its state and not its place in the tree.
        device.update({{"errorMsg", "Could not find Vuno X"}});
        QVERIFY(busy->state().invisible);
    }
};

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
