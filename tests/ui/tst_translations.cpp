/*
 * Checks the translation catalogues built into the resources, from the single lookup up to the
 * page on screen. A fixed list of texts and the settings table's texts are joined into one list,
 * and each catalogue is asked for each entry, which must be there or, for English, be known to be
 * absent. Other tests install a catalogue on the application, build the real page and read its
 * visible texts, or hand a list of languages to the program's own selection and look at what it
 * picks and logs. The tests share one application, so a catalogue has to be installed before the
 * page is built and gone before the next test.
 */
#include "app/translation.h"
#include "fakedevice.h"
#include "protocol/settingstable.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// One lookup key. It holds only pointers, so copies are cheap but the strings must outlive every
// list made from them; the literals below do.
struct Text
{
    // Part of the key, not a remark: "%1 …%2" is listed under ComponentUnitHeader, UnitList and
    // main, and each of the three needs its own entry in a catalogue.
    const char *context;
    const char *source;
};

// Every key the program looks up besides the settings table's texts: the
// page's texts, then the backend's.
const Text fixedTexts[] = {
    // A switch row's state.
    {"PageConfig", "Off"},
    {"PageConfig", "On"},
    {"PageConfig", "Numbers beside the sliders"},
    {"PageConfig",
     "Shows each slider's value as a number. Only this window changes, not the Vuno X."},
    // Heard only through a screen reader: what the controls and states mean.
    {"PageConfig", "From %1 to %2."},
    {"PageConfig", "%1: %2"},
    {"PageConfig", "Press for the other side."},
    {"PageConfig", "Connecting to Vuno X"},
    {"PageConfig", "Press to search again."},
    {"PageConfig", "Press to try again."},
    {"PageConfig", "Try again"},
    {"PageConfig", "Searching again in %1 s"},
    {"PageConfig", "Searching…"},
    {"PageConfig", "Vuno X connected again"},
    {"ComponentUndoButton", "Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z "
                            "puts it back."},
    {"ComponentRestoreOffer", "Restore the settings from %1: %2"},
    {"ComponentRestoreOffer", "Writes the remembered settings to the Vuno X."},
    {"ComponentRestoreOffer", "Not now"},
    {"ComponentRestoreOffer", "Keeps the Vuno X's settings as they are. The remembered ones stay "
                              "under Earlier tunings."},
    {"ComponentEarlierTunings", "Earlier tunings (%1)"},
    {"ComponentEarlierTunings", "Lists the tunings this Vuno X had before; each can be put back."},
    {"ComponentEarlierTunings", "Restore %1"},
    {"ComponentEarlierTunings", "Writes this tuning to the Vuno X. The tuning it replaces stays "
                                "among the earlier tunings."},
    {"ComponentUnitHeader", "%1 …%2"},
    {"ComponentUnitHeader", "Address %1"},
    {"ComponentUnitHeader", "Firmware %1"},
    {"ComponentUnitHeader", "Battery %1 percent"},
    {"ComponentUnitHeader", "Other units…"},
    {"UnitList", "near"},
    {"UnitList", "far"},
    {"UnitList", "%1 …%2"},
    {"UnitList", "this computer's pointer"},
    {"UnitList", "Address %1"},
    {"UnitList", "Search again"},
    {"main", "%1 …%2"},
    {"ComponentBattery", "%1%"},
    {"ComponentBattery", "Battery %1 percent"},
    {"ComponentBattery", "Battery low: charge Vuno X soon."},
    {"ComponentBattery", "Battery low: %1 %"},
    {"ComponentBattery", "Firmware version %1"},
    {"main", "The Bluetooth adapter is powered off."},
    {"main", "Error connecting to device."},
    {"main", "The Bluetooth search failed."},
    {"main", "Could not find Vuno X"},
    {"main", "Several Vuno X are in range. Choose one."},
    {"main", "Invalid device"},
    {"main", "No device found"},
    {"main", "Can't write to device"},
    {"main", "Connection error; connecting again in 3 seconds"},
    {"main", "Disconnected"},
    {"main", "Received invalid message from device"},
    {"main", "Received error code from vuno"},
    {"main", "Error getting Vuno configs"},
    {"main", "The Vuno X did not take the new %1 setting; it stays at %2."},
    {"main", "The new %1 setting did not reach the Vuno X; it stays at %2."},
    {"main", "The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last "
             "confirmed."},
    {"main", "Undo %1 %2"},
    {"main", "%1 %2, now %3"},
    {"main", "%1; %2 more"},
    {"main", "%1: %2"},
    {"main", "Battery %1\u00a0%"},
    {"main", "last used today %1"},
    {"main", "last used %1"},
    {"main", "on"},
    {"main", "off"},
    {"main", "left"},
    {"main", "right"},
    {"main", "The Bluetooth service is not running."},
    {"main", "No Bluetooth adapter found."},
    // Why a tuning file is refused.
    {"main", "The file is too large for a tuning file: more than %1 KiB."},
    {"main", "The file does not exist."},
    {"main", "The file is not a tuning file: it is not UTF-8 text."},
    {"main", "The file is not a tuning file: its JSON is broken near character %1."},
    {"main", "The file is not a tuning file: it names no format version."},
    {"main", "The file has the format version %1; this program reads version %2."},
    {"main", "The file holds no tunings."},
    {"main", "Tuning %1 in the file has no name."},
    {"main", "Two tunings in the file are named \"%1\"."},
    {"main", "The tuning \"%1\" names an unknown setting, '%2'."},
    {"main", "The tuning \"%1\" sets none of the settings."},
    {"main", "In the tuning \"%1\", '%2' is %3; it must be a whole number from %4 to %5."},
    {"main", "This is a folder or a device, not a file."},
    {"main", "The file could not be read (%1)."},
    // The named tunings.
    {"ComponentNamedTunings", "Named tunings (%1)"},
    {"ComponentNamedTunings", "Tunings saved under a name, to apply to this or another Vuno X."},
    {"ComponentNamedTunings", "Name, e.g. Anna, evenings"},
    {"ComponentNamedTunings", "Name for the current tuning"},
    {"ComponentNamedTunings", "Save"},
    {"ComponentNamedTunings", "Saves the Vuno X's current settings under this name."},
    {"ComponentNamedTunings", "Shows what applying this tuning would change."},
    {"ComponentNamedTunings", "Applying it changes: %1"},
    {"ComponentNamedTunings", "The Vuno X holds this tuning already."},
    {"ComponentNamedTunings", "Apply “%1”"},
    {"ComponentNamedTunings", "Writes the changes above to the Vuno X; Undo takes them all back."},
    {"ComponentNamedTunings", "New name for “%1”"},
    {"ComponentNamedTunings", "Rename"},
    {"ComponentNamedTunings", "Rename…"},
    {"ComponentNamedTunings", "Rename “%1”"},
    {"ComponentNamedTunings", "Export…"},
    {"ComponentNamedTunings", "Export “%1” to a file"},
    {"ComponentNamedTunings", "Delete"},
    {"ComponentNamedTunings", "Delete “%1”"},
    {"ComponentNamedTunings", "The tuning can be put back with Undo delete."},
    {"ComponentNamedTunings", "Undo delete of “%1”"},
    {"ComponentNamedTunings", "Export all…"},
    {"ComponentNamedTunings", "Writes every named tuning to one file, to keep or send."},
    {"ComponentNamedTunings", "Import…"},
    {"ComponentNamedTunings", "Adds the tunings of a file; a file with a fault adds nothing."},
    {"ComponentNamedTunings", "Export tunings"},
    {"ComponentNamedTunings", "Import tunings"},
    {"ComponentNamedTunings", "Tuning files (*.json)"},
    {"ComponentNamedTunings", "All files (*)"},
    {"main", "Undo %1"},
    {"main", "tuning “%1”"},
    {"main", "%1 %2 → %3"},
    {"main", "; "},
    {"main", "A tuning needs a name."},
    {"main", "A tuning's name is one line of at most 200 characters."},
    {"main", "A tuning named \"%1\" exists already."},
    {"main", "The tunings could not be written to %1; the last saved copy is kept."},
    {"main", "No Vuno X is loaded to take the tuning from."},
    {"main", "Saved \"%1\"."},
    {"main", "The tunings could not be written to %1."},
    {"main", "Exported %n tuning(s) to %1."},
    {"main", "Imported %n tuning(s)."},
};

// Every text of the settings table: a setting added with a text that a
// catalogue lacks fails here.
QList<Text> tableTexts()
{
    QList<Text> texts;
    // A row need not have every text, so null pointers are dropped here and the loops below can
    // pass on what they find. Only null is dropped: an empty string would be added and looked up
    // like the others.
    const auto add = [&texts](const char *source) {
        if (source != nullptr)
            texts.append(Text{Conf::textContext, source});
    };
    // A text used by several rows is added once for each. That costs a repeated lookup and changes
    // no result.
    for (const Conf::Row &row : Conf::table) {
        add(row.name);
        add(row.texts.label);
        add(row.texts.explanation);
        add(row.texts.disabledNote);
        for (const char *caption : row.texts.captions)
            add(caption);
        for (const char *tip : row.texts.stepTips)
            add(tip);
    }
    return texts;
}

// Built anew on each call, so the rows' expectations and the test that checks them start from the
// same list.
QList<Text> allTexts()
{
    return QList<Text>(std::begin(fixedTexts), std::end(fixedTexts)) + tableTexts();
}

// The English catalogue: three renamed labels, the rest confirmed as written.
const QHash<QString, QString> englishCatalogue{
    {"Settings|Horizontal sensitivity", "Horizontal speed"},
    {"Settings|Vertical sensitivity", "Vertical speed"},
    {"Settings|Usage side", "Wearing side"},
    {"Settings|Buzzer", "Buzzer"},
    {"Settings|Double-click assistant", "Double-click assistant"},
    {"Settings|Gestures", "Gestures"},
    {"Settings|Tremor filter", "Tremor filter"},
    {"main|Could not find Vuno X", "Could not find Vuno X"},
};

// Joins context and source as "context|source", e.g. "main|Disconnected", the form used in
// englishCatalogue and in the absent column. Each byte becomes one character, so a text such as
// "Searching…" gets a key that reads differently from the text but is the same on every call. The
// keys of englishCatalogue are written out by hand, and they meet the ones made here as long as
// they are ASCII.
QString key(const Text &text)
{
    return QString::fromLatin1(text.context) + QLatin1Char('|') + QString::fromLatin1(text.source);
}

struct LogLine
{
    QtMsgType type;
    QString text;
};
// Global because a Qt message handler is a plain function and cannot capture anything. It keeps
// its lines from one data row to the next, so a test clears it before it installs the handler.
QList<LogLine> logged;

// While this is installed, messages land in the list and are not printed.
void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    logged.append({type, text});
}

// Walks the tree of visual children depth first and appends each visible item's text, a parent's
// before its children's. The property is found by name, so any item type that has a "text" counts,
// not just one class. A control and the label inside it may both give the same text; callers only
// ask whether a text is in the list, so duplicates do no harm. The item must not be null.
void collectTexts(QQuickItem *item, QStringList &texts)
{
    if (item->isVisible() && item->metaObject()->indexOfProperty("text") >= 0) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts.append(text);
    }
    // Children are visited even below a hidden item. isVisible() takes the ancestors into account,
    // so they report themselves hidden and add nothing.
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// The real page with its settings shown, as the window holds it; returns the
// texts on screen.
QStringList pageTexts()
{
    // The order of these locals matters: they are destroyed in reverse, so the page goes first,
    // and its bindings never outlive the device or the engine they use.
    QQmlEngine engine;
    FakeDevice device;
    // These values decide which texts are on screen, so the expected rows of
    // pageShowsTheInstalledCatalogue depend on them: change one here and "On", or the German "Ein"
    // and "Aus", may no longer be found.
    device.update({{"connected", true}, {"loadDone", true}, {"confGestures", true}});
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/VunoConf/PageConfig.qml")));
    // Initial properties are set before the page's bindings are first evaluated, so they never see
    // a missing device. The caller owns the created object, hence the unique_ptr; the device is
    // passed as a pointer and stays owned by this function.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("device"), QVariant::fromValue(&device)},
         {QStringLiteral("width"), 375},
         {QStringLiteral("height"), 707}}));
    // A page that fails to load gives an empty list. The caller checks for that first; otherwise
    // the texts that must not be shown would count as rightly absent.
    if (!root) {
        qWarning() << component.errors();
        return {};
    }
    QStringList texts;
    collectTexts(qobject_cast<QQuickItem *>(root.get()), texts);
    return texts;
}

} // namespace

// Each test keeps its translator on the stack. A failed check returns from the test at once, and
// the translator's destructor then takes it off the application, so the next test does not inherit
// it.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // The code is the end of the catalogue's file name; the language is what the catalogue says of
    // itself, and the two can differ: "da" gives "da_DK", but "es" gives "es".
    void catalogueCoverage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("absent"); // "context|source"; all others present

        // The English catalogue may hold only what englishCatalogue lists, so everything else is
        // expected to be absent. "Settings|Usage side" is listed and left out here;
        // "main|Disconnected" is not, and is added.
        QStringList notEnglish;
        for (const Text &text : allTexts()) {
            if (!englishCatalogue.contains(key(text)))
                notEnglish.append(key(text));
        }
        QTest::newRow("da") << "da"
                            << "da_DK" << QStringList();
        QTest::newRow("de") << "de"
                            << "de_DE" << QStringList();
        QTest::newRow("en") << "en"
                            << "en" << notEnglish;
        QTest::newRow("es") << "es"
                            << "es" << QStringList();
        QTest::newRow("fi") << "fi"
                            << "fi" << QStringList();
        QTest::newRow("fr") << "fr"
                            << "fr_FR" << QStringList();
        QTest::newRow("it") << "it"
                            << "it_IT" << QStringList();
        QTest::newRow("ja") << "ja"
                            << "ja" << QStringList();
        QTest::newRow("nl") << "nl"
                            << "nl_NL" << QStringList();
        QTest::newRow("sv") << "sv"
                            << "sv" << QStringList();
    }

    void catalogueCoverage()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QStringList, absent);

        // Asked directly and not installed: a direct lookup returns an empty string for a missing
        // entry, where QCoreApplication::translate() would fall back to the source text and hide
        // the gap.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_") + code));
        QCOMPARE(translator.language(), language);
        for (const Text &text : allTexts()) {
            const bool present = !translator.translate(text.context, text.source).isEmpty();
            // Fails in both directions. "main|Disconnected" passes in German as present and not
            // listed absent, and in English as missing and listed absent. Were it added to the
            // English catalogue, both sides would be true and the check would report " is
            // present".
            QVERIFY2(present != absent.contains(key(text)),
                     qPrintable(key(text) + (present ? " is present" : " is missing")));
        }
    }

    // Also covers the entries whose translation equals the source, such as "Buzzer": the direct
    // lookup would return an empty string, not "Buzzer", if the entry were gone.
    void englishCatalogueReplacesThreeLabels()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_en")));
        for (auto it = englishCatalogue.cbegin(); it != englishCatalogue.cend(); ++it) {
            // The source is taken from the second part alone, so neither half of a key in
            // englishCatalogue may contain a '|'.
            const QStringList parts = it.key().split(QLatin1Char('|'));
            QCOMPARE(translator.translate(qPrintable(parts[0]), qPrintable(parts[1])), it.value());
        }
    }

    // The banner's commonest messages read in German too, not in English.
    void germanShowsTheBackendTextsInGerman()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_de")));
        // From here on the static translate() calls below go through this catalogue, as the
        // program's own lookups do.
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(QCoreApplication::translate("main", "Could not find Vuno X"),
                 QStringLiteral("Vuno X wurde nicht gefunden"));
        QCOMPARE(QCoreApplication::translate("main", "Disconnected"),
                 QStringLiteral("Verbindung getrennt"));
        QCOMPARE(QCoreApplication::translate("main", "The Bluetooth adapter is powered off."),
                 QStringLiteral("Der Bluetooth-Adapter ist ausgeschaltet."));
        QCOMPARE(QCoreApplication::translate("Settings", "Usage side"),
                 QStringLiteral("Trageseite"));
        QCoreApplication::removeTranslator(&translator);
    }

    // The texts are compared whole: "On" under notShown is not matched by a longer text that
    // contains it.
    void pageShowsTheInstalledCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");

        // With an empty code nothing is installed, so the page must show its source texts. The
        // renamed labels under notShown would also reveal a catalogue left over from an earlier
        // test.
        QTest::newRow("no catalogue")
            << QString()
            << QStringList{"Horizontal sensitivity", "Vertical sensitivity", "Usage side", "On"}
            << QStringList{"Horizontal speed", "Wearing side"};
        // Mixes both sources of English: "Wearing side" comes from the catalogue, while "On" has
        // no entry there and falls back to the source text.
        QTest::newRow("English") << "en"
                                 << QStringList{"Horizontal speed",
                                                "Vertical speed",
                                                "Wearing side",
                                                "Tremor filter",
                                                "Performance",
                                                "Min",
                                                "Max",
                                                "On",
                                                "Best battery life"}
                                 << QStringList{"Horizontal sensitivity", "Vertical sensitivity",
                                                "Usage side"};
        QTest::newRow("German") << "de" << QStringList{"Horizontale Empfindlichkeit",
                                                       "Trageseite",
                                                       "Ein",
                                                       "Aus",
                                                       "Kurz",
                                                       "Lang",
                                                       "Längste Akkulaufzeit"}
                                << QStringList{"Horizontal sensitivity", "Usage side", "On", "Off",
                                               "Short"};
    }

    void pageShowsTheInstalledCatalogue()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);

        // Must outlive the call to pageTexts(), and be installed before it: the page looks its
        // texts up while it is being created. Leaving the function uninstalls it.
        QTranslator translator;
        if (!code.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/vuno_conf_") + code));
            QCoreApplication::installTranslator(&translator);
        }
        const QStringList texts = pageTexts();
        QVERIFY(!texts.isEmpty());
        for (const QString &text : shown)
            QVERIFY2(texts.contains(text), qPrintable(text + " not in " + texts.join(", ")));
        for (const QString &text : notShown)
            QVERIFY2(!texts.contains(text), qPrintable(text + " in " + texts.join(", ")));
    }

    // The languages stand in order of preference. The last column tells an English catalogue that
    // was asked for from one used because nothing matched, since both give "en".
    void selectTranslation_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("defaulted");

        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de_DE" << false;
        QTest::newRow("English first") << QStringList{"en-GB", "fi-FI"} << "en" << false;
        // A language without a catalogue is passed over, not treated as the end of the search:
        // "pt-BR" finds nothing, so "fr-FR" is tried and gives "fr_FR".
        QTest::newRow("no catalogue, then French")
            << QStringList{"pt-BR", "fr-FR"} << "fr_FR" << false;
        QTest::newRow("no catalogue at all") << QStringList{"pt-BR"} << "en" << true;
        QTest::newRow("no languages") << QStringList() << "en" << true;
    }

    void selectTranslation()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QFETCH(bool, defaulted);

        QTranslator translator;
        logged.clear();
        // The handler is in place for the one call only. No check may stand between installing and
        // restoring it, because a failing one would return early and leave collect() swallowing
        // the messages of later tests.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        ::selectTranslation(translator, *QCoreApplication::instance(), uiLanguages);
        qInstallMessageHandler(previous);

        QCOMPARE(translator.language(), language);
        // Installed: the application's lookups now go through it.
        QCOMPARE(QCoreApplication::translate("Settings", "Usage side"),
                 translator.translate("Settings", "Usage side"));
        // Falling back must be reported exactly once, as an information message and not a warning.
        // The text is compared character by character, including the two spaces and the quotes
        // around the name.
        if (defaulted) {
            QCOMPARE(logged.size(), 1);
            QCOMPARE(logged[0].type, QtInfoMsg);
            QCOMPARE(logged[0].text,
                     QStringLiteral(
                         "No applicable translation found. Defaulting to  \"vuno_conf_en_150\""));
        } else {
            // A match, English included, is not worth a message, so the log must stay empty.
            QCOMPARE(logged.size(), 0);
        }
    }
};

// The page test creates Qt Quick items, which need a GUI application, so the guiless variant of
// this macro would not do.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
