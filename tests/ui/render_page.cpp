// Renders the real main window, driven by the test double, to a PNG file so
// that the page can be looked at without a display:
//   render_page STATE OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]
// STATE: searching, loaded, error, waiting (no device, the banner counting
// down to the next search), waiting-search (the same banner while that
// search runs), noside (the device lacks the usage-side
// setting), tooltip (loaded, pointer over the double-click assistant's
// info icon, whose explanation is the longest), or keyboard focus reached
// with Tab from the first slider, which a loaded page focuses without a
// ring: focus-slider (the second slider), focus-switch (the gestures
// switch); focus-banner: the error banner over the loaded page, which
// takes the focus with its message; offer: loaded, with the offer to
// restore the settings remembered for the device; battery: loaded, with the
// battery at 64 % and the firmware known; battery-low: at 10 %, with the
// pointer over it, so that its tooltip shows; refused: loaded, with the
// message of a change of the horizontal speed the device did not take;
// undo: loaded, just after a change, with the Undo control that takes it
// back; units: three units in range to choose from, one of them this
// computer's pointer, two remembered from earlier use; many-units: eight,
// each remembered, with the keyboard on the last, which scrolls the list;
// end: loaded, scrolled to the end of the settings; focus-performance: the
// keyboard's focus on the last slider, scrolled to by the page as Tab would;
// no-numbers: loaded, the numbers beside the sliders switched off; delay-on:
// loaded, with the double-click assistant on;
// tunings: loaded, with the list of three named tunings open;
// tunings-apply: the same with the first one chosen, showing what
// applying it would change.
// LANGUAGE: an interface language such as de-DE; empty or left out: the
// system's. VUNO_TEXT_SCALE=150 draws it with the desktop's text at 150 %.

#include "app/translation.h"
#include "device/batterystate.h"
#include "device/namedtunings.h"
#include "device/rememberedline.h"
#include "fakedevice.h"
#include "fakeearlier.h"
#include "fakememory.h"
#include "fakeundo.h"
#include "storage/tuningstore.h"
#include "textscale.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {

bool isTuningsState(const QString &state)
{
    return state == QLatin1String("tunings") || state == QLatin1String("tunings-apply");
}

TuningChanges::Values sampleValues()
{
    const QVariantMap sample = FakeDevice::loadedSample();
    TuningChanges::Values values{};
    for (const Conf::Row &row : Conf::table)
        values[row.index] = sample.value(QLatin1String(row.property)).toInt();
    return values;
}

// Three tunings in the store of `folder`, each the sample's values with a
// few changed.
void storeSampleTunings(const QString &folder)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<Conf::Index, int>> changes;
    } samples[] = {
        {"Anna, evenings", {{Conf::SpeedH, 70}, {Conf::Tremor, 3}, {Conf::Buzzer, 0}}},
        {"Ben, after the repair", {{Conf::SpeedH, 50}}},
        {"Carl, mornings", {{Conf::PowerSave, 3}, {Conf::Gestures, 0}}},
    };
    QList<NamedTuning> tunings;
    for (const auto &sample : samples) {
        NamedTuning tuning{QString::fromUtf8(sample.name), sampleValues()};
        for (const auto &[index, value] : sample.changes)
            tuning.values[index] = value;
        tunings << tuning;
    }
    TuningStore::save(TuningStore::path(folder), tunings);
}

// Items of a page are not always QObject children of the item above them.
QQuickItem *findItem(QQuickItem *root, const QString &name);

// Presses a button of the page as a click would.
void press(QQuickWindow *window, const QString &name)
{
    if (QQuickItem *button = findItem(window->contentItem(), name))
        QMetaObject::invokeMethod(button, "clicked");
    QTest::qWait(100);
}

// What the list says of a unit used here, as the program words it.
QStringList remembered(std::optional<int> battery, const QDateTime &used)
{
    RememberedUnit unit;
    unit.battery = battery;
    unit.lastUsed = used;
    return rememberedLine(unit, QString(), QDateTime::currentDateTime(), QLocale());
}

QVariantMap listedUnit(const QString &address, int nearness, bool held,
                       const QStringList &remembered = {})
{
    return QVariantMap{{"address", address},
                       {"name", "Vuno X"},
                       {"nearness", nearness},
                       {"held", held},
                       {"remembered", remembered}};
}

void showUnits(FakeDevice &device, const QVariantList &units)
{
    device.update({{"units", units},
                   {"choosing", true},
                   {"errorMsg", QCoreApplication::translate(
                                    "main", "Several Vuno X are in range. Choose one.")},
                   {"searchAgainIn", 5}});
}

bool applyState(const QString &state, FakeDevice &device, FakeMemory &memory, BatteryState &battery)
{
    if (state == QLatin1String("battery") || state == QLatin1String("battery-low")) {
        device.update(FakeDevice::loadedSample());
        battery.setLevel(state == QLatin1String("battery") ? 64 : 10);
        battery.setFirmware(QStringLiteral("1.4.2"));
    } else if (state == QLatin1String("searching")) {
        device.update({{"scanning", true}, {"showSpinner", true}});
    } else if (isTuningsState(state) || state == QLatin1String("loaded") ||
               state == QLatin1String("tooltip") || state == QLatin1String("undo") ||
               state == QLatin1String("focus-slider") || state == QLatin1String("focus-switch") ||
               state == QLatin1String("end") || state == QLatin1String("focus-performance") ||
               state == QLatin1String("no-numbers")) {
        device.update(FakeDevice::loadedSample());
    } else if (state == QLatin1String("delay-on")) {
        device.update(FakeDevice::loadedSample());
        device.update({{"confDoubleClickEnabled", true}});
    } else if (state == QLatin1String("error") || state == QLatin1String("focus-banner")) {
        device.update(FakeDevice::loadedSample());
        device.update({{"errorMsg", QCoreApplication::translate("main", "Disconnected")}});
    } else if (state == QLatin1String("refused")) {
        device.update(FakeDevice::loadedSample());
        device.update(
            {{"confSpeedH", 55},
             {"errorMsg", QCoreApplication::translate(
                              "main", "The Vuno X did not take the new %1 setting; it stays at %2.")
                              .arg(QCoreApplication::translate("main", "horizontal speed"),
                                   QStringLiteral("55"))}});
    } else if (state == QLatin1String("waiting")) {
        device.update({{"errorMsg", QCoreApplication::translate("main", "Could not find Vuno X")},
                       {"searchAgainIn", 10}});
    } else if (state == QLatin1String("waiting-search")) {
        device.update({{"errorMsg", QCoreApplication::translate("main", "Could not find Vuno X")},
                       {"scanning", true}});
    } else if (state == QLatin1String("offer")) {
        device.update(FakeDevice::loadedSample());
        memory.offer(QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
    } else if (state == QLatin1String("units")) {
        const QDateTime today(QDate::currentDate(), QTime(14, 5));
        showUnits(device, {listedUnit("F4:12:FA:6C:3B:01", 0, true, remembered(62, today)),
                           listedUnit("C0:FF:EE:00:00:02", 2, false,
                                      remembered(35, QDateTime(QDate(2026, 12, 14), QTime(9, 30)))),
                           listedUnit("D4:3A:2C:91:07:5E", 1, false)});
    } else if (state == QLatin1String("many-units")) {
        QVariantList units;
        for (int i = 1; i <= 8; ++i)
            units << listedUnit(
                QStringLiteral("C0:FF:EE:00:00:0%1").arg(i), 1 + i % 2, false,
                remembered(50 + i, QDateTime(QDate(2026, 12, 10 + i), QTime(9, 30))));
        showUnits(device, units);
    } else if (state == QLatin1String("noside")) {
        device.update(FakeDevice::loadedSample());
        device.update({{"confVerticalDirection", -1}});
    } else {
        return false;
    }
    return true;
}

// Items of a page are not always QObject children of the item above them.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void hover(QQuickWindow *window, QQuickItem *item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(window, centre.toPoint());
}

void hoverLongestExplanation(QQuickWindow *window)
{
    QQuickItem *row = findItem(window->contentItem(), QStringLiteral("doubleClickRow"));
    hover(window, row ? findItem(row, QStringLiteral("infoIconMouseArea")) : nullptr);
}

// Tab presses from a fresh window to the control each focus state shows.
int tabsFor(const QString &state)
{
    if (state == QLatin1String("focus-slider"))
        return 1;
    if (state == QLatin1String("focus-switch"))
        return 3;
    // From the banner, which the message gives the focus, to the last unit.
    if (state == QLatin1String("many-units"))
        return 8;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    applyTextScale();
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s STATE OUTPUT.png [LANGUAGE] [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const QString state = QString::fromLocal8Bit(argv[1]);

    // The catalogue is chosen as the program chooses it, by default from the
    // system's interface languages.
    QTranslator translator;
    const QStringList languages = argc >= 4 && *argv[3]
                                      ? QStringList{QString::fromLocal8Bit(argv[3])}
                                      : QLocale::system().uiLanguages();
    selectTranslation(translator, app, languages);

    FakeDevice device;
    FakeMemory memory;
    BatteryState battery;
    FakeUndo undo;
    FakeEarlier earlier;
    QTemporaryDir tuningsFolder;
    if (isTuningsState(state))
        storeSampleTunings(tuningsFolder.path());
    NamedTunings tunings({[] { return sampleValues(); },
                          [](const QString &, const std::vector<TuningChanges::Change> &) {}},
                         tuningsFolder.path());
    if (!applyState(state, device, memory, battery)) {
        std::fprintf(stderr, "unknown state %s\n", argv[1]);
        return 2;
    }

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("device"), QVariant::fromValue(&device)},
                                 {QStringLiteral("memory"), QVariant::fromValue(&memory)},
                                 {QStringLiteral("battery"), QVariant::fromValue(&battery)},
                                 {QStringLiteral("undo"), QVariant::fromValue(&undo)},
                                 {QStringLiteral("earlier"), QVariant::fromValue(&earlier)},
                                 {QStringLiteral("tunings"), QVariant::fromValue(&tunings)}});
    engine.load(QUrl(QStringLiteral("qrc:/VunoConf/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (argc == 5) {
        const QStringList size = QString::fromLocal8Bit(argv[4]).split(QLatin1Char('x'));
        if (size.size() == 2)
            window->resize(size[0].toInt(), size[1].toInt());
    }
    QTest::qWait(300);
    if (state == QLatin1String("tooltip")) {
        hoverLongestExplanation(window);
        QTest::qWait(300);
    }
    // What the offer would change, and the earlier tunings: the one on
    // offer and one before it.
    if (state == QLatin1String("offer")) {
        const auto words = [](const char *text) {
            return QCoreApplication::translate("main", text);
        };
        const QString summary =
            words("%1; %2 more")
                .arg(words("%1 %2, now %3")
                         .arg(words("tremor filter"), QStringLiteral("3"), QStringLiteral("0")),
                     QStringLiteral("3"));
        const QString day = QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat);
        const QString before = QLocale().toString(QDate(2026, 11, 2), QLocale::ShortFormat);
        earlier.show(
            {words("%1: %2").arg(day, summary),
             words("%1: %2").arg(before, words("%1 %2, now %3")
                                             .arg(words("horizontal speed"), QStringLiteral("70"),
                                                  QStringLiteral("50")))},
            summary);
    }
    // The change comes once the page is up, as a user's would.
    if (state == QLatin1String("undo"))
        undo.changed(QCoreApplication::translate("main", "Undo %1 %2")
                         .arg(QCoreApplication::translate("main", "horizontal speed"),
                              QStringLiteral("56")));
    if (isTuningsState(state))
        press(window, QStringLiteral("namedTuningsButton"));
    if (state == QLatin1String("tunings-apply"))
        press(window, QStringLiteral("namedTuning0"));
    if (state == QLatin1String("battery-low")) {
        hover(window, findItem(window->contentItem(), QStringLiteral("battery")));
        QTest::qWait(300);
    }
    for (int i = tabsFor(state); i > 0; --i)
        QTest::keyClick(window, Qt::Key_Tab);
    if (state == QLatin1String("end")) {
        QQuickItem *flick = findItem(window->contentItem(), QStringLiteral("contentFlickable"));
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
    }
    if (state == QLatin1String("focus-performance"))
        findItem(window->contentItem(), QStringLiteral("powerSlider"))
            ->forceActiveFocus(Qt::TabFocusReason);
    if (state == QLatin1String("no-numbers")) {
        QQuickItem *row = findItem(window->contentItem(), QStringLiteral("numbersRow"));
        QMetaObject::invokeMethod(findItem(row, QStringLiteral("switch")), "flip");
    }
    QTest::qWait(300);
    return window->grabWindow().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
