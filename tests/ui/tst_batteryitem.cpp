// The battery item of the real window: shown only with a known level, its
// warning at 15 % and below, the firmware in its tooltip and description,
// its accessible name, and the page around it left as it was.

#include "app/translation.h"
#include "device/batterystate.h"
#include "fakedevice.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Feeds a BatteryState and a FakeDevice to one real window and checks what the battery item shows,
// says and leaves in place. initTestCase loads the window once; init() then puts both objects back
// to a known state before each test and each data row. Tests set a level or firmware and read the
// outcome through part() for drawn items and accessibleText() for spoken text. The latter uses
// findAccessible(), which searches the accessible tree depth first for the node that stands for a
// given object and returns null if there is none.
QAccessibleInterface *findAccessible(QAccessibleInterface *iface, const QObject *object)
{
    if (iface->object() == object)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (QAccessibleInterface *found = child ? findAccessible(child, object) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

class BatteryItemTest : public QObject
{
    Q_OBJECT

    FakeDevice device;
    BatteryState battery;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    QQuickItem *part(const QString &name) const { return window->findChild<QQuickItem *>(name); }

    // The item is built when it is first shown.
    bool batteryShown() const
    {
        const QQuickItem *item = part(QStringLiteral("battery"));
        return item && item->isVisible();
    }

    // A colour of the Theme, as the page's documents see it.
    QColor theme(const char *colour) const
    {
        QQuickItem *page = part("pageConfig");
        // Evaluated in the page's own context, where the name Theme can be resolved:
        // theme("warning") reads Theme.warning. Tests thus compare with the theme's present
        // colours and hold no colour values themselves.
        QQmlExpression expression(qmlContext(page), page,
                                  QStringLiteral("Theme.") + QLatin1String(colour));
        return expression.evaluate().value<QColor>();
    }

    QString accessibleText(QAccessible::Text which) const
    {
        QAccessibleInterface *iface =
            findAccessible(QAccessible::queryAccessibleInterface(window), part("battery"));
        // A missing node gives a readable text instead of a crash, so the failed comparison itself
        // says what is wrong.
        return iface ? iface->text(which) : QStringLiteral("(not in the accessible tree)");
    }

    // The settings column's place in the window.
    QRectF columnPlace() const
    {
        QQuickItem *column = part("settingsColumn");
        window->grabWindow(); // a synchronous frame: layouts polished
        return column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        device.update(FakeDevice::loadedSample());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->setInitialProperties({{QStringLiteral("device"), QVariant::fromValue(&device)},
                                      {QStringLiteral("battery"), QVariant::fromValue(&battery)}});
        engine->load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Qt Test calls this before every test function and every data row. Clearing the battery makes
    // the level unknown again, and the sample undoes changes such as the loadDone that
    // nothingWhileTheLevelIsUnknown() switches off.
    void init()
    {
        battery.clear();
        device.update(FakeDevice::loadedSample());
    }

    void nothingWhileTheLevelIsUnknown()
    {
        // A known firmware alone must not bring the item up; only the level does.
        battery.setFirmware(QStringLiteral("1.4.2"));
        QVERIFY(!batteryShown());
        battery.setLevel(64);
        QVERIFY(batteryShown());
        // Nor while the settings are not shown.
        device.update({{"loadDone", false}});
        // The level is still 64 here, so it is the unloaded page that hides the item.
        QVERIFY(!batteryShown());
    }

    void showsTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");

        QTest::newRow("full") << 100 << "100%" << false;
        QTest::newRow("64") << 64 << "64%" << false;
        QTest::newRow("16") << 16 << "16%" << false;
        // Low is said in words, not by the colour alone.
        QTest::newRow("15") << 15 << "Battery low: 15 %" << true;
        QTest::newRow("10") << 10 << "Battery low: 10 %" << true;
        QTest::newRow("empty") << 0 << "Battery low: 0 %" << true;
    }

    void showsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        battery.setFirmware(QStringLiteral("2.0.1"));
        battery.setLevel(level);

        QQuickItem *label = part("batteryText");
        QCOMPARE(label->property("text").toString(), text);
        const QColor expected = theme(warning ? "warning" : "label");
        QCOMPARE(label->property("color").value<QColor>(), expected);
        QCOMPARE(part("batteryCharge")->property("color").value<QColor>(),
                 theme(warning ? "warning" : "accent"));

        const QString description = accessibleText(QAccessible::Description);
        QCOMPARE(description.startsWith(QLatin1String("Battery low")), warning);
        QVERIFY2(description.endsWith(QLatin1String("Firmware version 2.0.1")),
                 qPrintable(description));
        // The name says it all, for a screen reader that reads only that.
        QCOMPARE(accessibleText(QAccessible::Name),
                 QStringLiteral("Battery %1 percent. ").arg(level) + description);
    }

    // The charge drawn inside the cell grows with the level.
    void chargeFollowsTheLevel()
    {
        battery.setLevel(20);
        const qreal low = part("batteryCharge")->width();
        battery.setLevel(80);
        const qreal high = part("batteryCharge")->width();
        // A width in proportion to the level would be four times as large at 80 as at 20. Asking
        // for more than three times leaves room for rounding without accepting a bar that hardly
        // grows.
        QVERIFY2(high > 3 * low,
                 qPrintable(QStringLiteral("%1 at 20 %, %2 at 80 %").arg(low).arg(high)));
    }

    void firmwareInTheTooltip()
    {
        battery.setLevel(64);
        battery.setFirmware(QStringLiteral("2.0.1"));
        QQuickItem *item = part("battery");
        auto *tip = item->findChild<QObject *>(QStringLiteral("batteryToolTip"));
        QVERIFY(tip);
        // Makes sure the tooltip is hidden at first, so that its showing later is due to the
        // pointer.
        QVERIFY(!tip->property("visible").toBool());
        QTest::mouseMove(
            window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // Waits with retries, since the tooltip need not appear in the same moment as the pointer
        // arrives.
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Firmware version 2.0.1"));
        // Near the left edge, halfway down the window: away from the item, so the tooltip has to
        // close.
        QTest::mouseMove(window, QPoint(5, window->height() / 2));
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    // Tab reaches the item after the settings and the page's own switch; it
    // then shows its ring and its tooltip, and a screen reader gets the
    // level, the warning and the firmware, which are otherwise for the
    // pointer only.
    void reachedByTab()
    {
        battery.setLevel(10);
        battery.setFirmware(QStringLiteral("1.4.2"));
        QQuickItem *item = part("battery");
        auto *tip = item->findChild<QObject *>(QStringLiteral("batteryToolTip"));
        auto *ring = item->findChild<QQuickItem *>(QStringLiteral("focusRing"));
        QVERIFY(tip && ring);
        QVERIFY(!ring->isVisible());
        // The page's own last control, after the device's settings.
        QQuickItem *lastSetting =
            part("numbersRow")->findChild<QQuickItem *>(QStringLiteral("switch"));
        QVERIFY(lastSetting);
        lastSetting->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(item->hasActiveFocus());
        // The low battery is said once the page has settled; saying it must
        // not take the focus back into the settings.
        QTest::qWait(50);
        QVERIFY(item->hasActiveFocus());
        QVERIFY(ring->isVisible());
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(),
                 QStringLiteral("Battery low: charge Vuno X soon.\nFirmware version 1.4.2"));
        QAccessibleInterface *iface =
            findAccessible(QAccessible::queryAccessibleInterface(window), item);
        QVERIFY(iface);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("Battery 10 percent. Battery low: charge Vuno X soon. Firmware "
                                "version 1.4.2"));
        QCOMPARE(iface->text(QAccessible::Description),
                 QStringLiteral("Battery low: charge Vuno X soon. Firmware version 1.4.2"));
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!item->hasActiveFocus());
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    void nameFollowsTheCatalogue()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_de")));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator does not by itself renew texts already bound in the documents;
        // this evaluates them again.
        engine->retranslate();
        battery.setLevel(64);
        QCOMPARE(accessibleText(QAccessible::Name), QStringLiteral("Akku 64 Prozent"));
        // The German text has a no-break space between number and sign, unlike the "64%" of the
        // source texts.
        QCOMPARE(part("batteryText")->property("text").toString(), QStringLiteral("64\u00a0%"));
        // Later tests expect the source texts, so the catalogue is removed and the page translated
        // back.
        QCoreApplication::removeTranslator(&translator);
        engine->retranslate();
    }

    // In the band above the settings in every language, the widest and the
    // bold text included; the settings keep their place.
    void pageAroundItUnchanged_data()
    {
        // The empty code stands for the source texts without a catalogue; it gets a row name of
        // its own, as the code cannot serve as one.
        QTest::addColumn<QString>("code");
        for (const char *code : {"", "da", "de", "en", "es", "fi", "fr", "it", "ja", "nl", "sv"})
            QTest::newRow(*code ? code : "source texts") << QString::fromLatin1(code);
    }

    void pageAroundItUnchanged()
    {
        QFETCH(QString, code);
        QTranslator translator;
        if (!code.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_") + code));
            QCoreApplication::installTranslator(&translator);
            engine->retranslate();
        }
        // Seen as the page opens, not scrolled by an earlier case's focus.
        part("contentFlickable")->setProperty("contentY", 0);
        const QRectF without = columnPlace();
        for (const int level : {100, 10}) {
            battery.setLevel(level);
            QCOMPARE(columnPlace(), without);
            QQuickItem *item = part("battery");
            const QRectF place =
                item->mapRectToScene(QRectF(0, 0, item->implicitWidth(), item->height()));
            QVERIFY2(place.left() >= 0 && place.right() <= window->width() &&
                         place.bottom() <= without.top(),
                     qPrintable(QStringLiteral("battery at %1,%2 %3x%4, settings from y %5")
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())
                                    .arg(without.top())));
        }
        QCoreApplication::removeTranslator(&translator);
        engine->retranslate();
    }
};

// Provides main(); the moc include below it is required for the Q_OBJECT class defined in this
// source file.
QTEST_MAIN(BatteryItemTest)
#include "tst_batteryitem.moc"
